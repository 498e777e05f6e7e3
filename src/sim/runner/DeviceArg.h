#pragma once
// A display given on the command line as WIDTHxHEIGHT@DENSITY ("1920x1080@3.0"), each figure
// within the simulator's limits.

#include <string>

#include "sim/Fixture.h"

namespace sim {

/// "1920x1080@3.0" as a device; throws std::invalid_argument naming what is wrong.
DeviceSpec parseDeviceArg(const std::string& text);

}  // namespace sim
