/*
 * Turns the JSON of a scenario into the typed steps and starting fixture that ScenarioRunner
 * plays. Control runs from loadScenarioFile through parseScenario, which resolves the fixture
 * first and then hands every list entry to parseStep. The small readers check one value each and
 * throw JsonError with its key path; parseStep and parseScenario catch that and throw
 * ScenarioError with the file name in front. A fixture may be a file, an inline object or a base
 * with a patch, which resolveFixture flattens into one value before parseFixture reads it. A
 * suite's root, when given, is passed down so that fixture and golden paths can be checked against
 * it.
 */
#include "sim/runner/Scenario.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <initializer_list>

#include "sim/JsonReader.h"
#include "sim/Limits.h"
#include "sim/NameSuggestion.h"
#include "sim/runner/ModuleCallArgs.h"
#include "sim/runner/ViewIdNames.h"

namespace sim {

// Starts as an empty list rather than JSON null, so a call step without "args" still hands a list
// to whatever builds its arguments.
CallStep::CallStep() : args(Json::array()) {}

namespace {

using Keys = std::vector<std::string>;

bool isOneOf(const std::string& key, const Keys& keys) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

// Unknown keys are refused before anything is read, so a typo shows as such.
void requireKeys(const Json& j, const std::string& path, const Keys& known) {
    // Callers lean on this check: once it has passed, they look up keys with contains and
    // operator[], which need an object.
    if (!j.is_object()) throw JsonError(path, "expected an object");
    for (const auto& [key, value] : j.items()) {
        if (!isOneOf(key, known)) throw JsonError(JsonError::member(path, key), NameSuggestion::unknown("key", key, known));
    }
}

// The result refers into `j`, so it may be used only while that JSON value lives.
const Json& required(const Json& j, const std::string& path, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) throw JsonError(JsonError::member(path, key), "missing");
    return *it;
}

std::string readString(const Json& j, const std::string& path) {
    if (!j.is_string()) throw JsonError(path, "expected a string");
    return j.get<std::string>();
}

bool readBool(const Json& j, const std::string& path) {
    if (!j.is_boolean()) throw JsonError(path, "expected true or false");
    return j.get<bool>();
}

double readNumber(const Json& j, const std::string& path) {
    if (!j.is_number()) throw JsonError(path, "expected a number");
    return j.get<double>();
}

// A whole number from `min` to `max`; both bounds lie well inside the exact range of a double.
std::int64_t readWhole(const Json& j, const std::string& path, std::int64_t min, std::int64_t max) {
    // Goes through a double, so 3.0 is read as 3 while 3.5 is refused.
    const double v = readNumber(j, path);
    // Infinity equals its own floor and is caught only by the range test. The range must be
    // settled before the cast below, because converting a double that does not fit the integer
    // type is undefined.
    if (std::floor(v) != v || !(v >= static_cast<double>(min) && v <= static_cast<double>(max))) {
        throw JsonError(path, min == 0 ? "expected a whole number, 0 or more, at most " + std::to_string(max)
                                       : "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return static_cast<std::int64_t>(v);
}

float readPosition(const Json& j, const std::string& path) {
    const double v = readNumber(j, path);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well.
    if (!(std::fabs(v) <= limits::MAX_POSITION)) {
        throw JsonError(path, "expected a position from -" + std::to_string(static_cast<long>(limits::MAX_POSITION)) +
            " to " + std::to_string(static_cast<long>(limits::MAX_POSITION)) + " pixels");
    }
    return static_cast<float>(v);
}

// Output names become files in the output folder; a name must not lead out of it, and must fit a
// file name with its suffix.
std::string readFileName(const Json& j, const std::string& path) {
    std::string name = readString(j, path);
    // Counts bytes, not characters, so a name in a non-Latin script reaches the limit with fewer
    // letters.
    if (name.size() > limits::MAX_NAME_LENGTH) {
        throw JsonError(path, "a name of " + std::to_string(name.size()) + " bytes, more than the " +
            std::to_string(limits::MAX_NAME_LENGTH) + " allowed");
    }
    // The length of 3 is given so that the NUL stays in the set of refused characters; built from
    // the literal alone, the string would end before it. A slash or backslash would put the file
    // into another folder.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
        throw JsonError(path, "expected a file name without a folder");
    }
    return name;
}

// A golden lies in the scenario's folder or below it (--record writes there); in a suite,
// anywhere inside the suite's root, which parseScenario checks.
std::string readGoldenPath(const Json& j, const std::string& path, bool mayClimb, const std::string& extension = ".png") {
    // Checks the text of the path only and touches no file. The path is returned as written, not
    // normalized, so messages show what the scenario holds.
    const std::string text = readString(j, path);
    const std::filesystem::path p(text);
    // The extension is compared exactly: "panel.PNG" is refused, and so is a bare ".png", which
    // std::filesystem takes as a name without an extension. A backslash is refused because outside
    // Windows it is an ordinary character, and the loop below would not see a ".." written with
    // it.
    bool inside = !text.empty() && p.is_relative() && p.extension() == extension && text.find('\\') == std::string::npos;
    // Looks at whole path parts, so "..a/x.png" passes. Without `mayClimb` even "a/../x.png" is
    // refused, although it would end up inside the folder.
    for (const auto& part : p) inside = inside && (mayClimb || part != "..");
    if (!inside) {
        throw JsonError(path, "expected a " + extension + " path inside the scenario's folder, such as \"golden/panel" + extension + "\"");
    }
    return text;
}

// A name given with the suffix its file gets anyway ("01-panel.png") is taken without it, so the
// file is not "01-panel.png.png".
std::string withoutSuffix(std::string name, const std::string& suffix, const std::string& path) {
    // The strict comparison keeps a name that is nothing but the suffix, since cutting it would
    // leave an empty name. One suffix is removed at most: "a.png.png" becomes "a.png".
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        name.resize(name.size() - suffix.size());
        // readFileName has refused these two names already, but cutting can bring them back:
        // "..png" has 5 characters, and without its last 4 it is ".".
        if (name == "." || name == "..") throw JsonError(path, "expected a file name without a folder");
    }
    return name;
}

template <class E, std::size_t N>
E readChoice(const Json& j, const std::string& path, const std::array<std::pair<const char*, E>, N>& choices) {
    // Matches the text exactly, case included. `names` is complete whenever the message below is
    // built, because the loop has then passed every choice without returning.
    const std::string s = readString(j, path);
    std::vector<std::string> names;
    for (const auto& [name, value] : choices) {
        if (s == name) return value;
        names.push_back(name);
    }
    std::string message = "expected one of ";
    for (std::size_t i = 0; i < names.size(); ++i) message += (i ? ", " : "") + names[i];
    if (auto near = NameSuggestion::nearest(s, names)) message += "; did you mean \"" + *near + "\"?";
    throw JsonError(path, message);
}

CallStep readCall(const Json& j, const std::string& path) {
    // A missing "args" leaves the empty list from the constructor, so the trial build below runs
    // on every call step.
    CallStep c;
    c.name = readString(j["call"], JsonError::member(path, "call"));
    if (c.name.empty()) throw JsonError(JsonError::member(path, "call"), "expected an operation name");
    if (j.contains("args")) {
        if (!j["args"].is_array()) throw JsonError(JsonError::member(path, "args"), "expected a list");
        c.args = j["args"];
    }
    // Objects must be records the operation can take; a bad one is refused before anything runs.
    ModuleCallArgs::build(c, nullptr, "", JsonError::member(path, "args"));
    // Only null has a meaning here: the runner's own context and directory are the default.
    for (const char* key : {"context", "resourceDir"}) {
        if (!j.contains(key)) continue;
        if (!j[key].is_null()) throw JsonError(JsonError::member(path, key), "expected null");
        (std::string(key) == "context" ? c.contextAbsent : c.resourceDirAbsent) = true;
    }
    return c;
}

ExpectStep readExpect(const Json& j, const std::string& path) {
    requireKeys(j, path, {"shown", "notShown", "text", "equals", "calls"});
    ExpectStep e;
    int kinds = 0;
    // "equals" is left out of the count because it belongs to "text" and is no expectation of its
    // own.
    for (const char* key : {"shown", "notShown", "text", "calls"}) kinds += j.contains(key) ? 1 : 0;
    if (kinds != 1) throw JsonError(path, "expected exactly one of shown, notShown, text, calls");
    if (j.contains("equals") && !j.contains("text")) throw JsonError(JsonError::member(path, "equals"), "only with text");
    if (j.contains("shown")) {
        e.kind = ExpectStep::Kind::Shown;
        e.target = parseTarget(j["shown"], JsonError::member(path, "shown"));
    } else if (j.contains("notShown")) {
        e.kind = ExpectStep::Kind::NotShown;
        e.target = parseTarget(j["notShown"], JsonError::member(path, "notShown"));
    } else if (j.contains("text")) {
        e.kind = ExpectStep::Kind::Text;
        e.target = parseTarget(j["text"], JsonError::member(path, "text"));
        // "text" without "equals" is reported as a missing key. An empty string is accepted and
        // expects a view whose text is empty.
        e.equals = readString(required(j, path, "equals"), JsonError::member(path, "equals"));
    } else {
        e.kind = ExpectStep::Kind::Calls;
        const std::string cp = JsonError::member(path, "calls");
        if (!j["calls"].is_array()) throw JsonError(cp, "expected a list");
        // An empty list is allowed: it holds at once, and playing it still moves the runner's
        // starting point for the next calls expectation to the transcript's end.
        for (std::size_t i = 0; i < j["calls"].size(); ++i) {
            const Json& entry = j["calls"][i];
            // An empty object has no key that could fail to match, so the runner would accept any
            // transcript line for it and the expectation would say nothing.
            if (!entry.is_object() || entry.empty()) {
                throw JsonError(JsonError::element(cp, i), "expected an object of transcript keys");
            }
            e.calls.push_back(entry);
        }
    }
    return e;
}

}  // namespace

TargetSpec parseTarget(const Json& j, const std::string& path) {
    requireKeys(j, path, {"id", "name", "text", "picture", "x", "y", "row", "index"});
    TargetSpec t;
    // Kept as given because the runner prints it in step lines and in the message for a target
    // that is not found.
    t.source = j;
    const bool byId = j.contains("id");
    const bool byName = j.contains("name");
    const bool byText = j.contains("text");
    const bool byPicture = j.contains("picture");
    // Either coordinate marks a point, and the two count as one way of naming a target. With only
    // "x" given the sum below is 1, and the missing "y" is then reported by its own key.
    const bool byPoint = j.contains("x") || j.contains("y");
    if ((byId ? 1 : 0) + (byName ? 1 : 0) + (byText ? 1 : 0) + (byPicture ? 1 : 0) + (byPoint ? 1 : 0) != 1) {
        throw JsonError(path, "expected one of id, name, text, picture, or x and y");
    }
    if (byId) {
        t.kind = TargetSpec::Kind::Id;
        // The bounds make the cast to int lossless.
        t.id = static_cast<int>(readWhole(j["id"], JsonError::member(path, "id"), -INT_MAX, INT_MAX));
    } else if (byName) {
        const std::string np = JsonError::member(path, "name");
        const std::string name = readString(j["name"], np);
        // The name is turned into its number here, so the rest of the program sees a plain Id
        // target and a misspelt name is refused before any step runs.
        auto id = ViewIdNames::idOf(name);
        if (!id) throw JsonError(np, NameSuggestion::unknown("view id name", name, ViewIdNames::names()));
        t.kind = TargetSpec::Kind::Id;
        t.id = *id;
    } else if (byText) {
        t.kind = TargetSpec::Kind::Text;
        t.text = readString(j["text"], JsonError::member(path, "text"));
    } else if (byPicture) {
        t.kind = TargetSpec::Kind::Picture;
        // Shares the `text` field with Text targets; `kind` tells which of the two meanings it
        // has.
        t.text = readString(j["picture"], JsonError::member(path, "picture"));
        // rfind with position 0 can match only at the start, which makes each test a "starts
        // with".
        if (t.text.rfind("file:", 0) != 0 && t.text.rfind("drawable:", 0) != 0 && t.text.rfind("url:", 0) != 0 &&
            t.text.rfind("#", 0) != 0) {
            throw JsonError(JsonError::member(path, "picture"),
                "expected a picture's source as a dump writes it: \"file:NAME.png\", \"drawable:NAME\", \"url:ADDRESS\" or \"#AARRGGBB\"");
        }
    } else {
        t.kind = TargetSpec::Kind::Point;
        t.x = readPosition(required(j, path, "x"), JsonError::member(path, "x"));
        t.y = readPosition(required(j, path, "y"), JsonError::member(path, "y"));
    }
    // Goes with any kind of target. With an index the runner's shown and notShown expectations
    // judge the one view it selects; without one they look at every match.
    if (j.contains("index")) {
        t.index = static_cast<int>(readWhole(j["index"], JsonError::member(path, "index"), 0, limits::MAX_TARGET_INDEX));
    }
    if (j.contains("row")) t.row = static_cast<int>(readWhole(j["row"], JsonError::member(path, "row"), 0, limits::MAX_TARGET_INDEX));
    return t;
}

// Built on the first call and kept for the program's life, so the reference stays valid. parseStep
// finds a step's action through this list and treats a kind that has no branch of its own as an
// expect, so a new kind needs an entry here and a branch there.
const std::vector<std::string>& stepKinds() {
    static const std::vector<std::string> kinds = {
        "call", "host", "tap", "touch", "swipe", "advance", "screenshot", "dump", "expect", "check"};
    return kinds;
}

// Finds the one action key first, then reads the keys that this action allows. A JsonError leaves
// as a ScenarioError that already names the file; parseScenario catches only JsonError, so the
// name is not put in front twice.
ScenarioStep parseStep(const Json& j, const std::string& path, const std::string& fileName, bool goldenMayClimb) {
    const Keys& actions = stepKinds();
    try {
        if (!j.is_object()) throw JsonError(path, "expected a step object");
        ScenarioStep step;
        step.source = j;
        for (const auto& [key, value] : j.items()) {
            if (!isOneOf(key, actions)) continue;
            // A kind that is already set means a second action key was met. Two actions in one
            // object are refused because their order would be unclear.
            if (!step.kind.empty()) throw JsonError(JsonError::member(path, key), "a step has one action, this one also has " + step.kind);
            step.kind = key;
        }
        if (step.kind.empty()) {
            // With no action present, a key other than these two is most likely a misspelt action:
            // {"tpa": ...} is reported at that key along with the known kinds. An empty object, or
            // one with only a note, gets the general message below.
            for (const auto& [key, value] : j.items()) {
                if (key != "note" && key != "expectError") {
                    throw JsonError(JsonError::member(path, key), NameSuggestion::unknown("step", key, actions));
                }
            }
            throw JsonError(path, "a step needs one of call, host, tap, touch, swipe, advance, screenshot, dump, expect, check");
        }
        if (j.contains("note")) step.note = readString(j["note"], JsonError::member(path, "note"));
        if (j.contains("expectError")) step.expectError = readBool(j["expectError"], JsonError::member(path, "expectError"));
        const std::string ap = JsonError::member(path, step.kind);
        // A reference into `j`; the key is known to exist because the loop above took it from
        // there.
        const Json& a = j[step.kind];
        if (step.kind == "call") {
            // Each action lists its own keys, so an option that belongs to another action, such as
            // "golden" on a call, is refused instead of being ignored.
            requireKeys(j, path, {"call", "args", "context", "resourceDir", "note", "expectError"});
            step.action = readCall(j, path);
        } else if (step.kind == "screenshot") {
            requireKeys(j, path, {"screenshot", "overlay", "golden", "note", "expectError"});
            ScreenshotStep s;
            // The name is checked with its suffix still on, then cut; the runner appends ".png"
            // again when it writes the file.
            s.name = withoutSuffix(readFileName(a, ap), ".png", ap);
            if (j.contains("overlay")) s.overlay = readBool(j["overlay"], JsonError::member(path, "overlay"));
            if (j.contains("golden")) s.golden = readGoldenPath(j["golden"], JsonError::member(path, "golden"), goldenMayClimb);
            step.action = s;
        } else if (step.kind == "check") {
            requireKeys(j, path, {"check", "minTapSize", "fail", "note", "expectError"});
            if (readString(a, ap) != "layout") {
                throw JsonError(ap, "expected \"layout\", the only check there is");
            }
            CheckStep c;
            // Left unset when absent, and the runner then uses the minimum tap size from the run's
            // options. A written 0 counts as a value and replaces that default.
            if (j.contains("minTapSize")) {
                const std::string mp = JsonError::member(path, "minTapSize");
                const double v = readNumber(j["minTapSize"], mp);
                if (!(v >= 0 && v <= limits::MAX_TAP_SIZE_DP)) {
                    throw JsonError(mp, "expected density-independent pixels from 0 to " + std::to_string(static_cast<int>(limits::MAX_TAP_SIZE_DP)));
                }
                c.minTapSize = v;
            }
            if (j.contains("fail")) c.fail = readBool(j["fail"], JsonError::member(path, "fail"));
            step.action = c;
        } else if (step.kind == "dump") {
            requireKeys(j, path, {"dump", "golden", "tolerance", "note", "expectError"});
            DumpStep d;
            d.name = withoutSuffix(readFileName(a, ap), ".json", ap);
            if (j.contains("golden")) d.golden = readGoldenPath(j["golden"], JsonError::member(path, "golden"), goldenMayClimb, ".json");
            if (j.contains("tolerance")) {
                const std::string tp = JsonError::member(path, "tolerance");
                d.tolerance = readNumber(j["tolerance"], tp);
                if (!(d.tolerance >= 0 && d.tolerance <= limits::MAX_TREE_TOLERANCE)) {
                    throw JsonError(tp, "expected design pixels from 0 to " + std::to_string(static_cast<int>(limits::MAX_TREE_TOLERANCE)));
                }
                // A tolerance matters only when trees are compared, so one without a golden is
                // refused rather than silently doing nothing.
                if (!j.contains("golden")) throw JsonError(tp, "only with golden");
            }
            step.action = d;
        } else {
            // The remaining actions take no options beside them; their details lie inside the
            // action's own value.
            requireKeys(j, path, {step.kind, "note", "expectError"});
            if (step.kind == "host") {
                try {
                    // parseFixture is given the file name and key path for its messages, which is
                    // why the error is passed on below without a prefix.
                    step.action = HostStep{parseFixture(a, fileName, ap)};
                } catch (const FixtureError& e) {
                    throw ScenarioError(e.what());
                }
            } else if (step.kind == "tap") {
                step.action = TapStep{parseTarget(a, ap)};
            } else if (step.kind == "touch") {
                // Also makes sure `a` is an object before required() searches it.
                requireKeys(a, ap, {"target", "action"});
                TouchStep t;
                t.target = parseTarget(required(a, ap, "target"), JsonError::member(ap, "target"));
                t.action = readChoice(required(a, ap, "action"), JsonError::member(ap, "action"), kTouchActionNames);
                step.action = t;
            } else if (step.kind == "swipe") {
                requireKeys(a, ap, {"target", "direction"});
                SwipeStep s;
                s.target = parseTarget(required(a, ap, "target"), JsonError::member(ap, "target"));
                s.direction =
                    readChoice(required(a, ap, "direction"), JsonError::member(ap, "direction"), kSwipeDirectionNames);
                step.action = s;
            } else if (step.kind == "advance") {
                step.action = AdvanceStep{readWhole(a, ap, 0, limits::MAX_CLOCK_STEP_MS)};
            } else {
                // Only "expect" is left at this point.
                step.action = readExpect(a, ap);
            }
        }
        return step;
    } catch (const JsonError& e) {
        throw ScenarioError(fileName + ": " + e.what());
    }
}

namespace {

// An absolute path is taken as it is. Normalizing works on the text alone: "../fx.json" from
// "suite/a" gives "suite/fx.json" without looking at the disk.
std::filesystem::path resolvedPath(const std::filesystem::path& baseDir, const std::string& text) {
    std::filesystem::path p = text;
    if (p.is_relative()) p = baseDir / p;
    return p.lexically_normal();
}

Json readFixtureFile(const std::filesystem::path& p, const std::string& fileName, const std::string& key,
    const std::filesystem::path& root) {
    // Tested before reading, so a file outside the root is not opened. An empty root means there
    // is no suite and no limit.
    if (!root.empty() && !insideFolder(p, root)) {
        throw ScenarioError(fileName + ": " + key + ": " + p.string() + " lies outside the suite's root " + root.string());
    }
    try {
        return JsonReader::parse(JsonReader::readFile(p));
    } catch (const JsonError& e) {
        throw ScenarioError(fileName + ": " + key + ": " + p.string() + ": " + e.what());
    }
}

// Calls itself until it reaches a value without a base, then applies the patches on the way back.
// The innermost patch therefore goes first, and the outermost wins where two set the same key.
Json resolveFixture(const Json& value, const std::string& fileName, const std::string& key,
    const std::filesystem::path& baseDir, const std::filesystem::path& root, int depth) {
    // Besides limiting long chains, this ends the recursion when a file names itself as its base,
    // directly or through others.
    if (depth > MAX_FIXTURE_BASES) {
        throw ScenarioError(fileName + ": " + key + ": bases nested more than " + std::to_string(MAX_FIXTURE_BASES) + " deep");
    }
    if (value.is_string()) {
        const std::filesystem::path p = resolvedPath(baseDir, value.get<std::string>());
        Json loaded = readFixtureFile(p, fileName, key, root);
        // A fixture file may itself start from a base; its paths are its own folder's.
        if (loaded.is_object() && loaded.contains("base")) {
            // From here messages start with the fixture file's name, so the key begins empty
            // again, and relative paths are taken from that file's folder instead of the
            // scenario's.
            return resolveFixture(loaded, p.string(), "", p.parent_path(), root, depth + 1);
        }
        return loaded;
    }
    if (!value.is_object()) throw ScenarioError(fileName + ": " + key + ": expected a file path or a fixture object");
    // An object without a base is a whole fixture already; its keys are left for parseFixture to
    // check.
    if (!value.contains("base")) return value;
    // Builds key paths such as "fixture.base.patch", without a leading dot when the key is empty.
    const std::string at = key.empty() ? std::string() : key + ".";
    for (const auto& [k, v] : value.items()) {
        if (k != "base" && k != "patch" && k != "$schema") {
            throw ScenarioError(fileName + ": " + at + k + ": " + NameSuggestion::unknown("key", k, {"base", "patch"}) +
                " (a fixture with a base holds only base and patch)");
        }
    }
    Json merged = resolveFixture(value["base"], fileName, at + "base", baseDir, root, depth + 1);
    // A base read from a file may hold any JSON value, such as a list, and a patch needs an object
    // to be merged into.
    if (!merged.is_object()) throw ScenarioError(fileName + ": " + at + "base: expected a fixture object");
    if (value.contains("patch")) {
        const Json& patch = value["patch"];
        // A patch that is not an object would replace the whole fixture (RFC 7386): never meant.
        if (!patch.is_object()) throw ScenarioError(fileName + ": " + at + "patch: expected an object (a JSON merge patch)");
        // Objects are merged key by key, null removes a key and lists are replaced whole:
        // {"a":1,"b":2} patched with {"b":null,"c":3} becomes {"a":1,"c":3}.
        merged.merge_patch(patch);
    }
    return merged;
}

}  // namespace

bool insideFolder(const std::filesystem::path& path, const std::filesystem::path& root) {
    std::error_code ec;
    // weakly_canonical follows links in the part of the path that exists and normalizes the rest,
    // so a golden that has not been written yet can be tested too. A path that cannot be resolved
    // counts as outside.
    const std::filesystem::path p = std::filesystem::weakly_canonical(std::filesystem::absolute(path), ec);
    if (ec) return false;
    const std::filesystem::path r = std::filesystem::weakly_canonical(std::filesystem::absolute(root), ec);
    if (ec) return false;
    const std::filesystem::path rel = p.lexically_relative(r);
    // The comparison goes by whole path parts: for the root "/s", "/s/a/x.png" gives "a/x.png" and
    // is inside, while "/s2/x.png" gives "../s2/x.png" and is not, though its text begins the
    // same. The root itself gives "." and counts as inside. An empty result means the two paths
    // have no relation.
    return !rel.empty() && *rel.begin() != "..";
}

Json resolveFixtureJson(const Json& value, const std::string& fileName, const std::string& key,
    const std::filesystem::path& baseDir, const std::filesystem::path& root) {
    return resolveFixture(value, fileName, key, baseDir, root, 0);
}

Scenario parseScenario(const Json& j, const std::string& fileName, const std::filesystem::path& baseDir,
    const std::filesystem::path& root) {
    Scenario s;
    s.fileName = fileName;
    s.baseDir = baseDir;
    try {
        // "$schema" names the JSON Schema an editor checks the file with; the simulator ignores it.
        // "variants" are read by the suite that plays them.
        requireKeys(j, "", {"$schema", "name", "fixture", "steps", "note", "tags", "variants"});
        if (j.contains("name")) {
            // Held to the rules for file names because runFile uses the name as a folder under
            // "out". Without one it stays empty here, and loadScenarioFile fills it in.
            s.name = readFileName(j["name"], "name");
        }
        // Only the type is checked; the text is not kept.
        if (j.contains("note")) readString(j["note"], "note");
        if (j.contains("tags")) {
            if (!j["tags"].is_array()) throw JsonError("tags", "expected a list of words");
            if (j["tags"].size() > limits::MAX_LIST_LENGTH) throw JsonError("tags", "more than 10000 tags");
            for (std::size_t i = 0; i < j["tags"].size(); ++i) s.tags.push_back(readFileName(j["tags"][i], JsonError::element("tags", i)));
        }
        if (j.contains("variants") && !j["variants"].is_array()) throw JsonError("variants", "expected a list");
        // Looked up before the fixture, so a scenario without steps is refused before any fixture
        // file is opened. An empty list is accepted.
        const Json& steps = required(j, "", "steps");
        if (!steps.is_array()) throw JsonError("steps", "expected a list");
        if (j.contains("fixture")) {
            const Json& f = j["fixture"];
            if (f.is_string() || f.is_object()) {
                // Messages name the fixture file when there is one, else the key in the scenario.
                const bool inlineFixture = f.is_object() && !f.contains("base");
                const std::string label = f.is_string()
                    ? fileName + ": fixture: " + resolvedPath(baseDir, f.get<std::string>()).string()
                    : fileName + (inlineFixture ? std::string() : ": fixture");
                // Errors in finding, reading or merging fixture files leave here as ScenarioError
                // and pass the JsonError handler below unchanged.
                const Json resolved = resolveFixtureJson(f, fileName, "fixture", baseDir, root);
                try {
                    s.fixture = inlineFixture ? parseFixture(resolved, fileName, "fixture") : parseFixture(resolved, label);
                } catch (const FixtureError& e) {
                    throw ScenarioError(e.what());
                }
            } else {
                throw JsonError("fixture", "expected a file path or a fixture object");
            }
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // With a root, ".." is let through here and the place it leads to is checked below;
            // without one, readGoldenPath refuses it.
            s.steps.push_back(parseStep(steps[i], JsonError::element("steps", i), fileName, !root.empty()));
            std::string golden;
            // Only screenshots and dumps can have a golden; for other steps the string stays empty
            // and the check is skipped.
            if (const auto* shot = std::get_if<ScreenshotStep>(&s.steps.back().action)) golden = shot->golden;
            if (const auto* dump = std::get_if<DumpStep>(&s.steps.back().action)) golden = dump->golden;
            // With the root "/s" and the scenario in "/s/a", "../g/p.png" leads to "/s/g/p.png"
            // and is accepted, while "../../p.png" leads to "/p.png" and is refused.
            if (!golden.empty() && !root.empty() && !insideFolder(baseDir / golden, root)) {
                throw JsonError(JsonError::member(JsonError::element("steps", i), "golden"),
                    "\"" + golden + "\" lies outside the suite's root " + root.string());
            }
        }
    } catch (const JsonError& e) {
        throw ScenarioError(fileName + ": " + e.what());
    }
    return s;
}

Scenario loadScenarioFile(const std::filesystem::path& path, const std::filesystem::path& root) {
    Json json;
    try {
        json = JsonReader::parse(JsonReader::readFile(path));
    } catch (const JsonError& e) {
        throw ScenarioError(path.string() + ": " + e.what());
    }
    // The file's own folder becomes the base for relative paths. For a bare name such as
    // "demo.json" that folder is empty, so they are taken from the working directory.
    Scenario s = parseScenario(json, path.string(), path.parent_path(), root);
    // Only the last extension is dropped: "demo.v2.json" is named "demo.v2".
    if (s.name.empty()) s.name = path.stem().string();
    return s;
}

}  // namespace sim
