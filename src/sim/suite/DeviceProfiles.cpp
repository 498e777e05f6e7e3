/*
 * Resolves the device a suite plays on, from a profile's name or a size written out. The table in
 * all() is the one source: find searches it, parse tries find before the size form, and listing
 * prints it in table order. Callers get references and pointers into that table, which lasts until
 * the program ends.
 */
#include "sim/suite/DeviceProfiles.h"

#include <sstream>
#include <stdexcept>

#include "sim/NameSuggestion.h"
#include "sim/runner/ScenarioRunner.h"

namespace sim {

const std::vector<DeviceProfile>& DeviceProfiles::all() {
    static const std::vector<DeviceProfile> profiles = {
        {"phone-16x9", {1920, 1080, 3.0}, "a 16:9 phone (the bundled fixtures' device)"},
        {"phone-19.5x9", {2340, 1080, 3.0}, "a 19.5:9 phone"},
        {"phone-20x9", {2400, 1080, 3.0}, "a 20:9 phone"},
        {"tablet-4x3", {2048, 1536, 2.0}, "a 4:3 tablet"},
        {"design", {1136, 640, 2.0}, "the screen the layouts were designed for"},
    };
    return profiles;
}

const DeviceProfile* DeviceProfiles::find(const std::string& name) {
    for (const auto& p : all()) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

DeviceSpec DeviceProfiles::parse(const std::string& text) {
    if (const DeviceProfile* p = find(text)) return p->device;
    // A text without a digit before an "x" is no size: it was meant as a profile's name.
    const bool looksLikeSize = !text.empty() && text.front() >= '0' && text.front() <= '9';
    if (looksLikeSize) return parseDeviceArg(text);
    std::vector<std::string> names;
    for (const auto& p : all()) names.push_back(p.name);
    // Only the first 200 characters are quoted, so a very long argument cannot flood the message.
    throw std::invalid_argument(NameSuggestion::unknown("device profile", text.substr(0, 200), names) +
        " (or WIDTHxHEIGHT@DENSITY, such as 1920x1080@3.0)");
}

std::string DeviceProfiles::describe(const DeviceSpec& d) {
    std::ostringstream out;
    // Default stream formatting drops trailing zeros, so a density of 3.0 prints as 3.
    out << d.width << "x" << d.height << "@" << d.scaledDensity;
    return out.str();
}

std::string DeviceProfiles::listing() {
    std::string out;
    for (const auto& p : all()) {
        std::string name = p.name;
        // resize pads or cuts to a fixed column: phone-19.5x9 has 12 characters and gets 2 spaces,
        // while a name of 14 or more would touch the size.
        name.resize(14, ' ');
        std::string size = describe(p.device);
        size.resize(16, ' ');
        out += name + size + p.what + "\n";
    }
    return out;
}

}  // namespace sim
