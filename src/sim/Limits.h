#pragma once
// The largest inputs the simulator takes from scenario and fixture files and from its command
// line. Past each, the input is refused as invalid (exit status 2) with a message naming the file
// and the key; README.md and scenarios/README.md state the same figures.

#include <cstddef>
#include <cstdint>

#include "toolkit/Limits.h"

namespace sim::limits {

/// A scenario or fixture file, in bytes.
inline constexpr std::size_t MAX_FILE_BYTES = 16 * 1024 * 1024;
/// Objects and lists inside one another in one file.
inline constexpr int MAX_JSON_DEPTH = 64;
/// Entries of one list of host data (a channel's records, an id list, a record's list member)
/// and names in one resources list.
inline constexpr std::size_t MAX_LIST_LENGTH = 10000;
/// The device's width and height in pixels, each from 1 to this, and its scaled density, from
/// MIN_DENSITY to MAX_DENSITY: the module's own bounds, so that every device taken here is one
/// the module takes.
inline constexpr double MAX_DEVICE_SIDE = tk::limits::MAX_SCREEN_SIDE;
inline constexpr double MIN_DENSITY = tk::limits::MIN_DENSITY;
inline constexpr double MAX_DENSITY = tk::limits::MAX_DENSITY;
/// A network picture's width and height in pixels, each from 1 to this.
inline constexpr int MAX_PICTURE_SIDE = 4096;
/// One clock step (an advance step), an answer's delay and the picture delay, in milliseconds:
/// one virtual hour.
inline constexpr std::int64_t MAX_CLOCK_STEP_MS = 3600000;
/// A screenshot, dump, scenario or resource name, in bytes.
inline constexpr std::size_t MAX_NAME_LENGTH = 100;
/// A point target's coordinates, in device pixels either side of 0.
inline constexpr double MAX_POSITION = 1000000;
/// A dump step's "tolerance", in design pixels.
inline constexpr double MAX_TREE_TOLERANCE = 100;
/// A layout check's "minTapSize", in density-independent pixels.
inline constexpr double MAX_TAP_SIZE_DP = 1000;
/// A target's "index".
inline constexpr std::int64_t MAX_TARGET_INDEX = 1000000;

}  // namespace sim::limits
