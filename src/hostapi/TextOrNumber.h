#pragma once
// A host value that may come as text or as a number (Unix times in seconds), kept as it came:
// absent, a text or a number.

#include <optional>
#include <string>
#include <variant>

namespace opsui::host {

class TextOrNumber {
public:
    TextOrNumber() = default;
    TextOrNumber(std::string text) : value_(std::move(text)) {}  // NOLINT: a host time is often a text
    TextOrNumber(const char* text) : value_(std::string(text)) {}  // NOLINT
    TextOrNumber(double number) : value_(number) {}  // NOLINT
    TextOrNumber(std::optional<std::string> text);  // NOLINT: absent stays absent

    bool isAbsent() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isNumber() const { return std::holds_alternative<double>(value_); }
    /// The text; throws std::logic_error when the value is not a text.
    const std::string& text() const;
    /// The number; throws std::logic_error when the value is not a number.
    double number() const;
    /// The value as a number: a number as it is, a text read as a decimal number (surrounding
    /// blanks allowed); nullopt when absent or when the text is not a number.
    std::optional<double> toNumber() const;
    /// The value as a text: a text as it is, a whole number without decimals; nullopt when absent.
    std::optional<std::string> toText() const;

    friend bool operator==(const TextOrNumber&, const TextOrNumber&) = default;

private:
    std::variant<std::monostate, std::string, double> value_;
};

}  // namespace opsui::host
