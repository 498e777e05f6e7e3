#pragma once
// The host's state for a simulation, read from a fixture file (shared/design/simulator.md). Every
// key is optional; each member remembers whether it was given, so the same type serves as the
// partial fixture of a scenario's host step. Reading refuses bad input whole: nothing half loaded.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostapi/ActiveDataController.h"
#include "sim/RecordJson.h"
#include "toolkit/Color.h"

namespace sim {

/// A refused fixture; what() is "FILE: KEY.PATH: what was wrong".
class FixtureError : public std::runtime_error {
public:
    explicit FixtureError(const std::string& what) : std::runtime_error(what) {}
};

/// The display as the context's metrics report it (width and height in either order).
struct DeviceSpec {
    double width = 1136;
    double height = 640;
    double scaledDensity = 2.0;
};

/// The package's and the resource directory's deviations from the complete generated set.
struct ResourceSpec {
    std::optional<std::vector<std::string>> missingFiles;
    std::optional<std::vector<std::string>> corruptFiles;
    std::optional<std::vector<std::string>> missingDrawables;
    std::optional<std::vector<std::string>> ninePatchDrawables;
};

/// The data controller's members; each outer optional says whether the member was given (a given
/// member may itself be absent, which then replaces the host's value with absent).
struct HostPatch {
    std::optional<opsui::host::TextList> sdk_act_id;
    std::optional<opsui::host::TextList> sdk_ads_id;
    std::optional<opsui::host::InitModeModelPtr> initMode;
    std::optional<opsui::host::DataMapPtr> dataMap;
    std::optional<opsui::host::OnlineMsgInfoModelPtr> onlineMsgInfo;
};

/// A picture at a network address: drawn at that size in that colour, with the file name of the
/// address written on it.
struct NetworkImage {
    int width = 0;
    int height = 0;
    tk::ColorInt color = 0;
};

/// How the host's network layer answers one kind of request.
struct Answer {
    std::string request;  // "GPM_PAY", "AttendAct", "AmsGpmUionAct" or "getActListFromNetwork"
    std::int64_t after = 0;  // virtual milliseconds
    opsui::host::Text funcType;
    Json record;  // the response record (null: absent), read afresh for every delivery
    opsui::host::Text result;
    Json host;  // for getActListFromNetwork: the host members that replace the host's (null: none)
    bool repeat = false;
};

struct Fixture {
    std::optional<DeviceSpec> device;
    /// Switch field name -> value, for the keys given.
    std::map<std::string, opsui::host::Text> switches;
    ResourceSpec resources;
    HostPatch host;
    std::map<std::string, NetworkImage> images;
    std::optional<std::int64_t> imageDelayMs;
    std::vector<Answer> answers;
};

/// Reads a fixture from JSON; `fileName` and `basePath` (the key path of `json` inside its file,
/// "" for the whole file) name the place in error messages. Throws FixtureError.
Fixture parseFixture(const Json& json, const std::string& fileName, const std::string& basePath = "");
/// Reads a fixture from JSON text.
Fixture parseFixtureText(const std::string& text, const std::string& fileName);
/// Reads a fixture file; the message of a refusal names the file as given.
Fixture loadFixtureFile(const std::filesystem::path& path);
/// Reads host members (the fixture's "host" object) at `path`. Throws JsonError.
HostPatch parseHostPatch(const Json& json, const std::string& path);

/// The known switch field names, in order.
const std::vector<std::string>& switchNames();
/// The request names an answer may script.
const std::vector<std::string>& requestNames();

}  // namespace sim
