#include "module/base/Price.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "hostapi/TextOrNumber.h"

namespace opsui {

namespace {

constexpr int MAX_DIGITS = 14;
// Room for any finite double in fixed notation: 309 digits before the point, or a point and
// 324 places after it.
constexpr std::size_t FIXED_ROOM = 400;

// Significant digits of a number as to_chars writes it ("0.065" has 2, "1e-321" 1).
int significantDigits(const char* begin, const char* end) {
    int digits = 0;
    int zeros = 0;  // zeros after the last other digit: significant only when one follows
    bool leading = true;
    for (const char* p = begin; p != end && *p != 'e'; ++p) {
        if (!std::isdigit(static_cast<unsigned char>(*p))) continue;
        if (*p == '0') {
            if (!leading) ++zeros;
            continue;
        }
        leading = false;
        digits += zeros + 1;
        zeros = 0;
    }
    return digits;
}

}  // namespace

std::optional<double> Price::read(const host::Text& text) {
    if (!text) return std::nullopt;
    const std::optional<double> amount = host::TextOrNumber(*text).toNumber();
    // A negative amount would have the host pay the player; "-0" is 0.
    if (!amount || !std::isfinite(*amount) || *amount < 0) return std::nullopt;
    return *amount == 0 ? 0.0 : *amount;
}

std::string Price::write(double value) {
    // Fixed notation only: the shortest form may otherwise take an exponent, and a button or a
    // prompt would read "1e+05" for 100000.
    char buf[FIXED_ROOM];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec == std::errc() && significantDigits(buf, end) <= MAX_DIGITS) return std::string(buf, end);
    // Past 14 significant digits the value is rounded to 14 and the shortest fixed form of the
    // rounded value written: that form has at most the 14 digits it was rounded to.
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.*e", MAX_DIGITS - 1, value);
    const double near = std::strtod(rounded, nullptr);
    const auto [nearEnd, nearEc] = std::to_chars(buf, buf + sizeof buf, near, std::chars_format::fixed);
    if (nearEc == std::errc()) return std::string(buf, nearEnd);
    return rounded;
}

}  // namespace opsui
