#pragma once
// What a suite plays: every scenario file, each of its variants (a name, a device, a JSON merge
// patch over its fixture, answers ahead of the fixture's), on each device of the command line's
// list. A run's name is the scenario's, then "@variant", then "@device" when a list of devices
// is played: the name of its output folder and of its line in the report. The runs are sorted by
// name; --filter keeps those whose name holds the text or that carry it as a tag, and
// --shard K/N the K-th of N shares, every N-th run of the sorted list from the K-th.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sim/Fixture.h"
#include "sim/runner/Scenario.h"
#include "sim/suite/SuiteFiles.h"

namespace sim {

/// A device a run plays on: a profile's name (or WxH@DENSITY as written) and its size.
struct NamedDevice {
    std::string name;
    DeviceSpec device;
};

/// One scenario to play, in one variant, on one device.
struct SuiteRun {
    std::string name;
    std::filesystem::path file;
    std::filesystem::path root;
    /// The variant's name; empty: the scenario as written.
    std::string variant;
    /// The device the run plays on; none: the fixture's.
    std::optional<NamedDevice> device;
    /// False where the device is not the scenario's own (a list of devices): the picture goldens
    /// were drawn on the scenario's device, so its screenshots are taken and not compared; its
    /// view trees are compared with goldens of that device.
    bool pictureGoldens = true;
    std::vector<std::string> tags;
    /// Why the file cannot be planned (it is played to say so, status 2); empty when it can.
    std::string invalid;
};

struct SuiteSelection {
    /// Devices every run without a device of its own is played on, each run named after it; empty: none.
    std::vector<NamedDevice> devices;
    std::vector<std::string> filters;
    /// --shard K/N; 0/0: every run.
    int shard = 0;
    int shards = 0;
};

class SuitePlan {
public:
    /// The runs of `files`, sorted by name, filtered and sharded. Throws ScenarioError when two
    /// runs would share a name or the suite is larger than the limits.
    static std::vector<SuiteRun> plan(const std::vector<SuiteFile>& files, const SuiteSelection& selection);
    /// Reads the run's scenario as it is played: the variant's fixture and answers applied, its
    /// goldens named after the variant ("golden/x/01.png" -> "golden/x/01@tablet.png"), no picture
    /// golden when pictureGoldens is false, and then each view tree's golden named after the device
    /// too ("golden/x/01.json" -> "golden/x/01@tablet-4x3.json"); the scenario named after the run. Throws ScenarioError naming the file and key.
    static Scenario load(const SuiteRun& run);
    /// "K/N" as a share; throws std::invalid_argument saying what is wrong.
    static std::pair<int, int> parseShard(const std::string& text);
    /// "a,b" or "all" as devices; throws std::invalid_argument.
    static std::vector<NamedDevice> parseDevices(const std::string& text);
    /// A golden's path for a variant: the variant's name before the extension.
    static std::string variantGolden(const std::string& golden, const std::string& variant);
};

}  // namespace sim
