/*
 * Converts colours between text and 32-bit ARGB values. tryParseColor does the parsing, and
 * parseColor only turns its failure into an exception. The text toHex writes parses back to the
 * same value.
 */
#include "toolkit/Color.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

#include "toolkit/ToolkitError.h"

namespace tk::Color {
namespace {

// Names must be lower case because the input is lowered before the comparison. The array size must
// equal the number of entries, since a spare slot would have an empty name that matches empty
// text.
constexpr std::array<std::pair<std::string_view, ColorInt>, 23> kNames{{
    {"black", 0xFF000000}, {"white", 0xFFFFFFFF}, {"red", 0xFFFF0000}, {"green", 0xFF00FF00},
    {"blue", 0xFF0000FF}, {"yellow", 0xFFFFFF00}, {"cyan", 0xFF00FFFF}, {"aqua", 0xFF00FFFF},
    {"magenta", 0xFFFF00FF}, {"fuchsia", 0xFFFF00FF}, {"gray", 0xFF888888}, {"grey", 0xFF888888},
    {"lightgray", 0xFFCCCCCC}, {"lightgrey", 0xFFCCCCCC}, {"darkgray", 0xFF444444},
    {"darkgrey", 0xFF444444}, {"lime", 0xFF00FF00}, {"maroon", 0xFF800000}, {"navy", 0xFF000080},
    {"olive", 0xFF808000}, {"purple", 0xFF800080}, {"silver", 0xFFC0C0C0}, {"teal", 0xFF008080},
}};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool tryParseColor(std::string_view text, ColorInt& out) {
    if (!text.empty() && text[0] == '#') {
        auto digits = text.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return false;
        ColorInt value = 0;
        for (char c : digits) {
            int d = hexDigit(c);
            if (d < 0) return false;
            value = (value << 4) | static_cast<ColorInt>(d);
        }
        // Six digits get full opacity, so "#1A2B3C" becomes 0xFF1A2B3C; eight digits keep their
        // own alpha. `out` is written only on success.
        out = digits.size() == 6 ? (value | 0xFF000000u) : value;
        return true;
    }
    std::string lower(text);
    // std::tolower is undefined for negative values, hence the cast to unsigned char.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, value] : kNames) {
        if (name == lower) {
            out = value;
            return true;
        }
    }
    return false;
}

ColorInt parseColor(std::string_view text) {
    ColorInt value = 0;
    if (!tryParseColor(text, value)) throw ToolkitError("Unknown color: " + std::string(text));
    return value;
}

std::string toHex(ColorInt color) {
    // Ten bytes hold '#', eight digits and the terminator.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%08X", color);
    return buf;
}

}  // namespace tk::Color
