#include "sim/runner/DeviceArg.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "sim/Limits.h"
#include "sim/Transcript.h"

namespace sim {

namespace {

// Reads WIDTHxHEIGHT@DENSITY from the left: each figure is digits, with a point and digits after
// it or not, and blanks (the C locale's spaces) may stand around each figure. A scan rather than a
// regular expression: std::regex cost this file eight seconds of compiling for three numbers.
class DeviceArgScanner {
public:
    explicit DeviceArgScanner(std::string_view text) : text_(text) {}

    /// The next figure's value, the blanks around it passed; nothing when no figure stands here.
    /// Digits beyond any limit read as infinity, which the range checks refuse.
    std::optional<double> figure() {
        skipBlanks();
        const size_t start = pos_;
        skipDigits();
        if (pos_ == start) return std::nullopt;
        if (pos_ + 1 < text_.size() && text_[pos_] == '.' && isDigit(text_[pos_ + 1])) {
            ++pos_;
            skipDigits();
        }
        const std::string digits(text_.substr(start, pos_ - start));
        skipBlanks();
        return std::strtod(digits.c_str(), nullptr);
    }

    /// Passes one of the two given characters.
    bool separator(char one, char other) {
        if (pos_ == text_.size() || (text_[pos_] != one && text_[pos_] != other)) return false;
        ++pos_;
        return true;
    }

    bool atEnd() const { return pos_ == text_.size(); }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    void skipDigits() {
        while (pos_ < text_.size() && isDigit(text_[pos_])) ++pos_;
    }
    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

DeviceSpec parseDeviceArg(const std::string& text) {
    DeviceArgScanner scan(text);
    std::optional<double> width, height, density;
    const bool read = text.size() <= 200 && (width = scan.figure()) && scan.separator('x', 'X') &&
        (height = scan.figure()) && scan.separator('@', '@') && (density = scan.figure()) && scan.atEnd();
    if (!read) {
        throw std::invalid_argument("expected WIDTHxHEIGHT@DENSITY, such as 1920x1080@3.0, not \"" + text.substr(0, 200) + "\"");
    }
    DeviceSpec d;
    d.width = *width;
    d.height = *height;
    d.scaledDensity = *density;
    auto side = [](double v) { return v >= 1 && v <= limits::MAX_DEVICE_SIDE; };
    if (!side(d.width) || !side(d.height)) {
        throw std::invalid_argument("width and height must be from 1 to " +
            std::to_string(static_cast<int>(limits::MAX_DEVICE_SIDE)) + " pixels in \"" + text + "\"");
    }
    if (!(d.scaledDensity >= limits::MIN_DENSITY && d.scaledDensity <= limits::MAX_DENSITY)) {
        throw std::invalid_argument("the density must be from " + Transcript::format(limits::MIN_DENSITY) + " to " +
            Transcript::format(limits::MAX_DENSITY) + " in \"" + text + "\"");
    }
    return d;
}

}  // namespace sim
