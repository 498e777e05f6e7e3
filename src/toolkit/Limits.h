#pragma once
// The largest host data the views and the module take. Host data comes from the network, so
// past each limit it is refused with a message naming the limit (the toolkit and the host views
// throw, the module's guarded calls log it) rather than left to exhaust time or memory. README.md
// states the same figures.

#include <cstddef>

namespace tk::limits {

/// A text view's text, in bytes of UTF-8.
inline constexpr std::size_t MAX_TEXT_BYTES = 64 * 1024;
/// A notice's HTML, in bytes, before it is parsed.
inline constexpr std::size_t MAX_HTML_BYTES = 256 * 1024;
/// Elements of a notice's HTML open inside one another; deeper tags are left out, their text kept.
inline constexpr int MAX_HTML_DEPTH = 100;
/// The memory the HTML parser may take for one notice; past it the notice's HTML is refused.
inline constexpr std::size_t MAX_HTML_PARSE_BYTES = 64 * 1024 * 1024;
/// Entries of one list of host data the module shows (activities, adverts, goods, cards).
inline constexpr std::size_t MAX_LIST_LENGTH = 10000;
/// A text's size in pixels, from 0 to this.
inline constexpr float MAX_TEXT_SIZE_PX = 4096;
/// The screen's width and height in pixels, each from 1 to this.
inline constexpr double MAX_SCREEN_SIDE = 4096;
/// The screen's density and scaled density, from MIN_DENSITY to MAX_DENSITY. Held as doubles,
/// the type every reading is compared in: the float nearest 0.1 lies above 0.1, so a bound held
/// in float refused the density 0.1 itself.
inline constexpr double MIN_DENSITY = 0.1;
inline constexpr double MAX_DENSITY = 16;

}  // namespace tk::limits
