/*
 * Expands scenario files into named runs, and later turns one run back into a Scenario that can be
 * played. plan reads each file, makes its runs by variant and device, then sorts, filters and
 * shards them in that order. load reads the file again and applies the variant's fixture and
 * golden names. Both go through readVariants and variantFixture, so the device plan compares is
 * that of the fixture load plays. A faulty file does not stop plan: its message is kept in the
 * run's invalid field, and load throws it.
 */
#include "sim/suite/SuitePlan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

#include "sim/JsonError.h"
#include "sim/JsonReader.h"
#include "sim/Limits.h"
#include "sim/NameSuggestion.h"
#include "sim/suite/DeviceProfiles.h"
#include "sim/suite/SuiteLimits.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

// Other keys are refused, so that a misspelt "patch" is reported and does not leave the fixture
// silently unchanged. A new key must be added here as well as read in readVariants.
const std::vector<std::string> VARIANT_KEYS = {"name", "device", "patch", "answers", "tags", "note"};

// Returns the reason a name is refused, or an empty string when it is fine. The length is counted
// in bytes, not characters.
std::string fileNameError(const std::string& name) {
    if (name.size() > limits::MAX_NAME_LENGTH) return "a name of " + std::to_string(name.size()) + " bytes, more than the 100 allowed";
    // The length 3 is needed to bring the NUL into the set; without it the string would end before
    // that byte.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
        return "expected a file name without a folder";
    }
    return {};
}

// file and key serve only the message, so the reader learns where the bad name stands.
std::string readName(const Json& j, const std::string& file, const std::string& key) {
    if (!j.is_string()) throw ScenarioError(file + ": " + key + ": expected a string");
    const std::string name = j.get<std::string>();
    if (const std::string why = fileNameError(name); !why.empty()) throw ScenarioError(file + ": " + key + ": " + why);
    return name;
}

std::vector<std::string> readTags(const Json& j, const std::string& file, const std::string& key) {
    if (!j.is_array()) throw ScenarioError(file + ": " + key + ": expected a list of words");
    if (j.size() > limits::MAX_LIST_LENGTH) throw ScenarioError(file + ": " + key + ": more than 10000 tags");
    std::vector<std::string> tags;
    // Tags obey the same rules as names, so an empty tag or one with a "/" is refused.
    for (std::size_t i = 0; i < j.size(); ++i) tags.push_back(readName(j[i], file, JsonError::element(key, i)));
    return tags;
}

// The variants of a scenario file, each checked whole: its keys, name, device, patch and answers.
struct Variant {
    std::string name;
    // Unset when the variant names no device; the run may then be repeated on each device of the
    // command line.
    std::optional<NamedDevice> device;
    std::vector<std::string> tags;
    // Null when the variant has none, which variantFixture takes as nothing to merge.
    Json patch;
    // Null when absent. An empty list is not null, but adds nothing ahead of the fixture's own
    // answers.
    Json answers;
};

// Keeps the order of the file and throws at the first fault. load calls it again, so a file edited
// after planning is checked once more.
std::vector<Variant> readVariants(const Json& j, const std::string& file) {
    std::vector<Variant> out;
    if (!j.contains("variants")) return out;
    const Json& list = j["variants"];
    if (!list.is_array()) throw ScenarioError(file + ": variants: expected a list");
    if (list.size() > suitelimits::MAX_VARIANTS) {
        throw ScenarioError(file + ": variants: " + std::to_string(list.size()) + " variants, more than the " +
            std::to_string(suitelimits::MAX_VARIANTS) + " allowed");
    }
    std::set<std::string> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string key = JsonError::element("variants", i);
        const Json& v = list[i];
        if (!v.is_object()) throw ScenarioError(file + ": " + key + ": expected an object");
        for (const auto& [k, value] : v.items()) {
            if (std::find(VARIANT_KEYS.begin(), VARIANT_KEYS.end(), k) == VARIANT_KEYS.end()) {
                throw ScenarioError(file + ": " + JsonError::member(key, k) + ": " + NameSuggestion::unknown("key", k, VARIANT_KEYS));
            }
        }
        if (!v.contains("name")) throw ScenarioError(file + ": " + JsonError::member(key, "name") + ": missing");
        Variant variant;
        variant.name = readName(v["name"], file, JsonError::member(key, "name"));
        // Names must differ within a file because load finds its variant by name alone.
        if (!names.insert(variant.name).second) {
            throw ScenarioError(file + ": " + JsonError::member(key, "name") + ": another variant is named \"" + variant.name + "\"");
        }
        if (v.contains("device")) {
            const std::string dk = JsonError::member(key, "device");
            if (!v["device"].is_string()) throw ScenarioError(file + ": " + dk + ": expected a profile name or WIDTHxHEIGHT@DENSITY");
            // The parser's exception becomes a ScenarioError because that is the one type plan
            // catches to mark a file invalid; any other would end the whole plan.
            try {
                variant.device = NamedDevice{v["device"].get<std::string>(), DeviceProfiles::parse(v["device"].get<std::string>())};
            } catch (const std::invalid_argument& e) {
                throw ScenarioError(file + ": " + dk + ": " + e.what());
            }
        }
        if (v.contains("patch")) {
            // A merge patch that is not an object replaces the whole fixture (RFC 7386): never meant.
            if (!v["patch"].is_object()) {
                throw ScenarioError(file + ": " + JsonError::member(key, "patch") + ": expected an object (a JSON merge patch of the fixture)");
            }
            variant.patch = v["patch"];
        }
        if (v.contains("answers")) {
            // Only the list itself is checked here, not what its elements hold.
            if (!v["answers"].is_array()) throw ScenarioError(file + ": " + JsonError::member(key, "answers") + ": expected a list");
            variant.answers = v["answers"];
        }
        if (v.contains("tags")) variant.tags = readTags(v["tags"], file, JsonError::member(key, "tags"));
        if (v.contains("note") && !v["note"].is_string()) throw ScenarioError(file + ": " + JsonError::member(key, "note") + ": expected a string");
        out.push_back(std::move(variant));
    }
    return out;
}

// The fixture a variant plays with, as one object.
Json variantFixture(const Json& scenario, const Variant* variant, const SuiteRun& run) {
    // Starting from an empty object lets a variant patch a scenario that has no fixture.
    Json fixture = Json::object();
    if (scenario.contains("fixture")) {
        fixture = resolveFixtureJson(scenario["fixture"], run.file.string(), "fixture", run.file.parent_path(), run.root);
    }
    if (variant == nullptr) return fixture;
    // Merge patch rules apply: objects merge key by key, null removes a key and a list is replaced
    // whole. The fixture {"a":1,"b":2} with the patch {"b":null} becomes {"a":1}. The patch goes
    // before the answers, so a list of answers it brings still lands behind the variant's own.
    if (!variant->patch.is_null()) fixture.merge_patch(variant->patch);
    if (!variant->answers.is_null()) {
        // The variant's answers are taken first, as a host step's are.
        Json answers = variant->answers;
        // A variant's ["x"] before a fixture's ["y","z"] gives ["x","y","z"]. Fixture answers that
        // are not a list are replaced.
        if (fixture.contains("answers") && fixture["answers"].is_array()) {
            for (const auto& a : fixture["answers"]) answers.push_back(a);
        }
        fixture["answers"] = answers;
    }
    return fixture;
}

// Serves plan's comparison only, so it does not complain: a missing or non-numeric value keeps the
// default of DeviceSpec.
DeviceSpec fixtureDevice(const Json& fixture) {
    DeviceSpec d;
    if (!fixture.is_object() || !fixture.contains("device") || !fixture["device"].is_object()) return d;
    const Json& j = fixture["device"];
    if (j.contains("width") && j["width"].is_number()) d.width = j["width"].get<double>();
    if (j.contains("height") && j["height"].is_number()) d.height = j["height"].get<double>();
    if (j.contains("scaledDensity") && j["scaledDensity"].is_number()) d.scaledDensity = j["scaledDensity"].get<double>();
    return d;
}

// Width and height may come in either order: the screen is drawn landscape all the same.
bool sameDevice(const DeviceSpec& a, const DeviceSpec& b) {
    const auto near = [](double x, double y) { return std::fabs(x - y) < 1e-9; };
    // 1024x768 and 768x1024 are the same screen when their densities agree too.
    const bool sides = (near(a.width, b.width) && near(a.height, b.height)) || (near(a.width, b.height) && near(a.height, b.width));
    return sides && near(a.scaledDensity, b.scaledDensity);
}

// One matching filter is enough. A filter may be any part of the name, "@variant" and "@device"
// included, but must equal a tag whole: "tab" finds a run named "menu@tablet", not one merely
// tagged "tablet".
bool selected(const SuiteRun& run, const std::vector<std::string>& filters) {
    if (filters.empty()) return true;
    for (const auto& f : filters) {
        if (run.name.find(f) != std::string::npos) return true;
        if (std::find(run.tags.begin(), run.tags.end(), f) != run.tags.end()) return true;
    }
    return false;
}

// Puts the file's name before the JSON fault and changes its type to the one plan and load handle.
Json readScenarioJson(const fs::path& file) {
    try {
        return JsonReader::parse(JsonReader::readFile(file));
    } catch (const JsonError& e) {
        throw ScenarioError(file.string() + ": " + e.what());
    }
}

}  // namespace

std::string SuitePlan::variantGolden(const std::string& golden, const std::string& variant) {
    const fs::path p(golden);
    return (p.parent_path() / (p.stem().string() + "@" + variant + p.extension().string())).generic_string();
}

std::vector<SuiteRun> SuitePlan::plan(const std::vector<SuiteFile>& files, const SuiteSelection& selection) {
    std::vector<SuiteRun> runs;
    for (const auto& f : files) {
        SuiteRun base;
        base.file = f.path;
        base.root = f.root;
        base.name = f.path.stem().string();
        std::vector<Variant> variants;
        Json json;
        // base is filled step by step, so a file whose variants are faulty still appears under its
        // own name and tags; one whose name is faulty appears under its file's stem.
        try {
            json = readScenarioJson(f.path);
            if (!json.is_object()) throw ScenarioError(f.path.string() + ": expected a scenario object");
            if (json.contains("name")) base.name = readName(json["name"], f.path.string(), "name");
            if (json.contains("tags")) base.tags = readTags(json["tags"], f.path.string(), "tags");
            variants = readVariants(json, f.path.string());
        } catch (const ScenarioError& e) {
            // Played all the same, so that the suite's report says what is wrong with it.
            base.invalid = e.what();
            runs.push_back(base);
            continue;
        }
        // The null entry is the scenario as written, which is played beside its variants. With two
        // variants and two devices a file gives 3 x 2 = 6 runs, or 5 when one variant names its
        // own device.
        std::vector<const Variant*> each = {nullptr};
        for (const auto& v : variants) each.push_back(&v);
        for (const Variant* v : each) {
            SuiteRun run = base;
            if (v != nullptr) {
                run.variant = v->name;
                run.name += "@" + v->name;
                run.device = v->device;
                // A variant's tags add to the scenario's, so a filter on a scenario tag keeps its
                // variants too.
                run.tags.insert(run.tags.end(), v->tags.begin(), v->tags.end());
            }
            // A variant's own device takes precedence over the command line's list, and such a run
            // is not multiplied.
            if (run.device || selection.devices.empty()) {
                runs.push_back(run);
                continue;
            }
            // Worked out per variant, since a patch may change the fixture's device.
            DeviceSpec own;
            try {
                own = fixtureDevice(variantFixture(json, v, run));
            } catch (const ScenarioError& e) {
                // A fixture that cannot be resolved gives one invalid run, not the same fault once
                // per device.
                run.invalid = e.what();
                runs.push_back(run);
                continue;
            }
            for (const auto& d : selection.devices) {
                SuiteRun on = run;
                on.name += "@" + d.name;
                on.device = d;
                on.pictureGoldens = sameDevice(d.device, own);
                runs.push_back(on);
            }
        }
        // Checked inside the loop, so that a huge suite is refused before all its runs are built.
        // It counts runs before filters and shards take any away.
        if (runs.size() > suitelimits::MAX_RUNS) {
            throw ScenarioError(f.path.string() + ": the suite has more than " + std::to_string(suitelimits::MAX_RUNS) + " runs");
        }
    }
    std::sort(runs.begin(), runs.end(), [](const SuiteRun& a, const SuiteRun& b) { return a.name < b.name; });
    // After the sort equal names stand side by side, so comparing neighbours finds each clash.
    // This comes before filtering, so a clash is refused even when the filter would have hidden
    // it, and in every shard alike.
    for (std::size_t i = 1; i < runs.size(); ++i) {
        if (runs[i].name == runs[i - 1].name) {
            throw ScenarioError(runs[i].file.string() + ": name: \"" + runs[i].name + "\" is also the name of a run of " +
                runs[i - 1].file.string() + "; each run's output folder is named after it");
        }
    }
    std::vector<SuiteRun> kept;
    for (auto& r : runs) {
        if (selected(r, selection.filters)) kept.push_back(std::move(r));
    }
    if (selection.shards == 0) return kept;
    std::vector<SuiteRun> share;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // With 7 runs and 3 shards, shard 1 takes positions 0, 3 and 6, shard 2 takes 1 and 4, and
        // shard 3 takes 2 and 5. The shares fit together only if each shard is planned from the
        // same files, devices and filters. A share is empty when K is larger than the number of
        // runs kept.
        if (static_cast<int>(i % static_cast<std::size_t>(selection.shards)) + 1 == selection.shard) share.push_back(kept[i]);
    }
    return share;
}

Scenario SuitePlan::load(const SuiteRun& run) {
    if (!run.invalid.empty()) throw ScenarioError(run.invalid);
    Json json = readScenarioJson(run.file);
    std::vector<Variant> variants = readVariants(json, run.file.string());
    const Variant* variant = nullptr;
    for (const auto& v : variants) {
        if (v.name == run.variant) variant = &v;
    }
    // Can happen when the file was changed between plan and load.
    if (!run.variant.empty() && variant == nullptr) {
        throw ScenarioError(run.file.string() + ": variants: no variant is named \"" + run.variant + "\"");
    }
    if (variant != nullptr) {
        // Without a variant the fixture stays as written and parseScenario resolves it; with one,
        // the resolved and patched object takes its place.
        json["fixture"] = variantFixture(json, variant, run);
    }
    Scenario s;
    try {
        s = parseScenario(json, run.file.string(), run.file.parent_path(), run.root);
    } catch (const ScenarioError& e) {
        if (variant == nullptr) throw;
        // The fault may lie in the patch and not at the key the message names, so the variant is
        // named too.
        throw ScenarioError(std::string(e.what()) + " (in variant \"" + run.variant + "\")");
    }
    s.name = run.name;
    for (auto& step : s.steps) {
        if (auto* dump = std::get_if<DumpStep>(&step.action); dump != nullptr && !dump->golden.empty()) {
            // A view tree is small: every device has its own golden, named after it.
            if (variant != nullptr) dump->golden = variantGolden(dump->golden, variant->name);
            if (!run.pictureGoldens && run.device) dump->golden = variantGolden(dump->golden, run.device->name);
            continue;
        }
        auto* shot = std::get_if<ScreenshotStep>(&step.action);
        if (shot == nullptr || shot->golden.empty()) continue;
        if (!run.pictureGoldens) {
            // Only the path is emptied; the step stays, so the indexes of the steps after it do
            // not shift.
            shot->golden.clear();
        } else if (variant != nullptr) {
            shot->golden = variantGolden(shot->golden, variant->name);
        }
    }
    return s;
}

std::pair<int, int> SuitePlan::parseShard(const std::string& text) {
    const auto slash = text.find('/');
    auto whole = [](const std::string& digits, int max) -> int {
        // Six digits at most keep std::stoi within range. Signs and spaces are refused as well,
        // and -1 stands for any fault.
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
        const int v = std::stoi(digits);
        return v > max ? -1 : v;
    };
    const int k = slash == std::string::npos ? -1 : whole(text.substr(0, slash), suitelimits::MAX_SHARDS);
    const int n = slash == std::string::npos ? -1 : whole(text.substr(slash + 1), suitelimits::MAX_SHARDS);
    // Refuses "0/3" and "4/3", and also "1/2/3", whose second half "2/3" is not all digits.
    if (k < 1 || n < 1 || k > n) {
        throw std::invalid_argument("expected K/N with 1 <= K <= N <= " + std::to_string(suitelimits::MAX_SHARDS) +
            ", such as 1/3, not \"" + text.substr(0, 40) + "\"");
    }
    return {k, n};
}

std::vector<NamedDevice> SuitePlan::parseDevices(const std::string& text) {
    std::vector<NamedDevice> out;
    if (text == "all") {
        for (const auto& p : DeviceProfiles::all()) out.push_back({p.name, p.device});
        return out;
    }
    std::set<std::string> seen;
    std::size_t from = 0;
    // The "<=" gives a trailing comma one more turn: for "a," it reads an empty device at 2, which
    // is refused. An empty text is refused the same way.
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string one = text.substr(from, comma - from);
        if (one.empty()) throw std::invalid_argument("an empty device in \"" + text.substr(0, 200) + "\"");
        // Repeats are told by their text, so one device written in two ways stays twice, under two
        // names.
        if (seen.insert(one).second) out.push_back({one, DeviceProfiles::parse(one)});
        if (out.size() > 100) throw std::invalid_argument("more than 100 devices");
        from = comma + 1;
    }
    return out;
}

}  // namespace sim
