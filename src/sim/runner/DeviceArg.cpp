#include "sim/runner/DeviceArg.h"

#include <cstdlib>
#include <regex>
#include <stdexcept>

#include "sim/Limits.h"
#include "sim/Transcript.h"

// Kept apart from the runner: the regular expression's code is large, and with it the runner's
// file took its compiler past 600 MB.

namespace sim {

DeviceSpec parseDeviceArg(const std::string& text) {
    static const std::regex form(R"(^\s*([0-9]+(?:\.[0-9]+)?)\s*[xX]\s*([0-9]+(?:\.[0-9]+)?)\s*@\s*([0-9]+(?:\.[0-9]+)?)\s*$)");
    std::smatch m;
    if (text.size() > 200 || !std::regex_match(text, m, form)) {
        throw std::invalid_argument("expected WIDTHxHEIGHT@DENSITY, such as 1920x1080@3.0, not \"" + text.substr(0, 200) + "\"");
    }
    // Digits beyond any limit read as infinity, which the range checks refuse.
    auto number = [](const std::string& digits) { return std::strtod(digits.c_str(), nullptr); };
    DeviceSpec d;
    d.width = number(m[1]);
    d.height = number(m[2]);
    d.scaledDensity = number(m[3]);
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
