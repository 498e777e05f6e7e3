#include "module/base/Price.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "hostapi/TextOrNumber.h"

namespace opsui {

namespace {

constexpr int MAX_DIGITS = 14;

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
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec == std::errc() && significantDigits(buf, end) <= MAX_DIGITS) return std::string(buf, end);
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

}  // namespace opsui
