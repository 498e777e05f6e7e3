#pragma once
// The named device profiles a suite plays scenarios on: the common phone shapes, a tablet and the
// screen the layouts were designed for. `--device` and a variant's "device" take a profile's name
// or WIDTHxHEIGHT@DENSITY.

#include <optional>
#include <string>
#include <vector>

#include "sim/Fixture.h"

namespace sim {

struct DeviceProfile {
    std::string name;
    DeviceSpec device;
    std::string what;
};

class DeviceProfiles {
public:
    /// Every profile, in the order `list devices` prints them.
    static const std::vector<DeviceProfile>& all();
    static const DeviceProfile* find(const std::string& name);
    /// A profile's name or WIDTHxHEIGHT@DENSITY; throws std::invalid_argument naming what is
    /// wrong, with the nearest profile name when it looks like one.
    static DeviceSpec parse(const std::string& text);
    /// "name  WxH@DENSITY  what", one a line.
    static std::string listing();
    /// "1920x1080@3".
    static std::string describe(const DeviceSpec& device);
};

}  // namespace sim
