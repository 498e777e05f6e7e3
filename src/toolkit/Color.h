#pragma once
// Colours are 32-bit ARGB (0xAARRGGBB).

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

using ColorInt = std::uint32_t;

namespace Color {
inline constexpr ColorInt BLACK = 0xFF000000;
inline constexpr ColorInt DKGRAY = 0xFF444444;
inline constexpr ColorInt GRAY = 0xFF888888;
inline constexpr ColorInt LTGRAY = 0xFFCCCCCC;
inline constexpr ColorInt WHITE = 0xFFFFFFFF;
inline constexpr ColorInt RED = 0xFFFF0000;
inline constexpr ColorInt GREEN = 0xFF00FF00;
inline constexpr ColorInt BLUE = 0xFF0000FF;
inline constexpr ColorInt YELLOW = 0xFFFFFF00;
inline constexpr ColorInt CYAN = 0xFF00FFFF;
inline constexpr ColorInt MAGENTA = 0xFFFF00FF;
inline constexpr ColorInt TRANSPARENT = 0x00000000;

/// "#RRGGBB", "#AARRGGBB" or a colour name; anything else throws ToolkitError.
ColorInt parseColor(std::string_view text);
/// The same rules, without throwing.
bool tryParseColor(std::string_view text, ColorInt& out);
/// "#AARRGGBB" in upper case, the form dumps and logs use.
std::string toHex(ColorInt color);

constexpr int alpha(ColorInt c) { return static_cast<int>(c >> 24); }
constexpr int red(ColorInt c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr int green(ColorInt c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blue(ColorInt c) { return static_cast<int>(c & 0xFF); }
constexpr ColorInt argb(int a, int r, int g, int b) {
    return (static_cast<ColorInt>(a) << 24) | (static_cast<ColorInt>(r) << 16) |
        (static_cast<ColorInt>(g) << 8) | static_cast<ColorInt>(b);
}
}  // namespace Color

}  // namespace tk
