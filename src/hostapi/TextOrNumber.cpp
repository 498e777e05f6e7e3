/*
 * Converts a host value held as absent, text or number into the form a caller needs. text() and
 * number() demand the stored kind and throw otherwise, while toNumber() and toText() convert and
 * answer nullopt when they cannot. None of them changes the stored value.
 */
#include "hostapi/TextOrNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace opsui::host {

TextOrNumber::TextOrNumber(std::optional<std::string> text) {
    if (text) value_ = std::move(*text);
}

const std::string& TextOrNumber::text() const {
    if (!isText()) throw std::logic_error("TextOrNumber: not a text");
    return std::get<std::string>(value_);
}

double TextOrNumber::number() const {
    if (!isNumber()) throw std::logic_error("TextOrNumber: not a number");
    return std::get<double>(value_);
}

std::optional<double> TextOrNumber::toNumber() const {
    if (isNumber()) return std::get<double>(value_);
    if (!isText()) return std::nullopt;
    const std::string& s = std::get<std::string>(value_);
    std::size_t begin = s.find_first_not_of(" \t\r\n");
    std::size_t end = s.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::nullopt;
    const char* first = s.data() + begin;
    const char* last = s.data() + end + 1;
    if (*first == '+') ++first;  // from_chars refuses a leading plus that host texts may carry
    double out = 0;
    auto [ptr, ec] = std::from_chars(first, last, out);
    // Parsing must use up the whole trimmed text: " +12 " gives 12, but "12s" stops at the s and
    // gives nullopt.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return out;
}

std::optional<std::string> TextOrNumber::toText() const {
    if (isText()) return std::get<std::string>(value_);
    if (!isNumber()) return std::nullopt;
    double n = std::get<double>(value_);
    char buf[64];
    // The bound keeps the cast within long long: 1700000000.0 gives "1700000000", while 0.5 and
    // huge or non-finite numbers take the 17-digit form.
    if (std::floor(n) == n && std::fabs(n) < 1e15) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n));
    } else {
        std::snprintf(buf, sizeof buf, "%.17g", n);
    }
    return std::string(buf);
}

}  // namespace opsui::host
