/*
 * Turns fixture JSON into the plain structs the simulation starts from, checking each value as it
 * is read. Small readers for numbers, names and texts sit at the bottom, object readers build on
 * them, and readFixture joins the results. The key path travels down with the JSON value, so a
 * reader that throws JsonError can say where the bad value is. The three public fixture functions
 * form a chain from file to text to JSON, and each turns the JsonError of its own step into a
 * FixtureError with the file name in front. The result is built in a local and returned at the
 * end, so a throw leaves nothing partial behind.
 */
#include "sim/Fixture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "sim/JsonReader.h"
#include "sim/Limits.h"
#include "sim/NameSuggestion.h"

namespace sim {

using namespace opsui::host;

namespace {


// Rejects members outside `known` before any is read, so a typo is reported as such rather than
// as a missing value further on.
void requireObject(const Json& j, const std::string& path, std::initializer_list<const char*> known) {
    // Tested first because the loop below walks members by key; null is refused here too, so a
    // section handed to this check cannot be null.
    if (!j.is_object()) throw JsonError(path, "expected an object");
    for (const auto& [key, value] : j.items()) {
        bool ok = std::any_of(known.begin(), known.end(), [&name = key](const char* k) { return name == k; });
        if (!ok) {
            throw JsonError(JsonError::member(path, key),
                NameSuggestion::unknown("key", key, std::vector<std::string>(known.begin(), known.end())));
        }
    }
}

double readAnyNumber(const Json& j, const std::string& path) {
    if (!j.is_number()) throw JsonError(path, "expected a number");
    return j.get<double>();
}

// Writes a number for a message: 640.0 becomes "640" and 0.5 stays "0.5". The 1e15 bound keeps the
// cast well inside 64 bits; larger values go through the stream, which may use an exponent.
std::string figure(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<std::int64_t>(v));
    std::ostringstream out;
    out << v;
    return out.str();
}

// Both ends are allowed. `what` names the expected kind in the message, as in "expected a number
// from 1 to 4, not 5".
double readInRange(const Json& j, const std::string& path, double min, double max, const char* what = "a number") {
    const double v = readAnyNumber(j, path);
    // Written as a negated "inside" test so that NaN, which fails both comparisons, is refused as
    // well.
    if (!(v >= min && v <= max)) {
        throw JsonError(path, std::string("expected ") + what + " from " + figure(min) + " to " + figure(max) + ", not " + figure(v));
    }
    return v;
}

// The range is checked before the cast, and since `max` is an int the result always fits. A value
// such as 12.5 passes the range but is refused for its fraction, not rounded.
int readSide(const Json& j, const std::string& path, int max) {
    const double v = readInRange(j, path, 1, max);
    if (std::floor(v) != v) throw JsonError(path, "expected a whole number of pixels");
    return static_cast<int>(v);
}

// The bound is applied to the double before the cast, so the conversion cannot overflow. 1.9 gives
// 1, while -0.5 is refused instead of being cut to 0.
std::int64_t readMillis(const Json& j, const std::string& path) {
    // A fraction of a millisecond is dropped.
    return static_cast<std::int64_t>(readInRange(j, path, 0, static_cast<double>(limits::MAX_CLOCK_STEP_MS), "a number of milliseconds"));
}

// Callers first make sure `j` is a list, then call this before reading any element, so an
// oversized list is refused without its entries being converted.
void requireLength(const Json& j, const std::string& path) {
    if (j.size() > limits::MAX_LIST_LENGTH) {
        throw JsonError(path, "a list of " + std::to_string(j.size()) + " entries, more than the " +
            std::to_string(limits::MAX_LIST_LENGTH) + " allowed");
    }
}

// A resource name becomes a file name in the resource directory: it must not lead out of it.
std::string readResourceName(const Json& j, const std::string& path) {
    if (!j.is_string()) throw JsonError(path, "expected a string");
    const std::string name = j.get<std::string>();
    if (name.size() > limits::MAX_NAME_LENGTH) {
        throw JsonError(path, "a name of " + std::to_string(name.size()) + " bytes, more than the " +
            std::to_string(limits::MAX_NAME_LENGTH) + " allowed");
    }
    // The explicit length 3 puts the NUL into the searched set; without it the string would end
    // before the NUL and a name with one inside would pass. "." and ".." contain no separator, so
    // they need their own tests.
    const bool bad = name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
    if (bad) throw JsonError(path, "expected an image name without a folder, such as \"tivoran_point\"");
    return name;
}

// Null means an absent text and stays distinct from "", which is a given, empty one.
Text readText(const Json& j, const std::string& path) {
    if (j.is_null()) return std::nullopt;
    if (!j.is_string()) throw JsonError(path, "expected a string");
    return j.get<std::string>();
}

// Unlike readTextList, null is refused here, both for the list and for a name in it.
std::vector<std::string> readNames(const Json& j, const std::string& path) {
    if (!j.is_array()) throw JsonError(path, "expected a list");
    requireLength(j, path);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(readResourceName(j[i], JsonError::element(path, i)));
    return out;
}

// Absence exists on two levels: null gives no list at all, while ["a", null] gives a list of two
// whose second text is absent.
TextList readTextList(const Json& j, const std::string& path) {
    if (j.is_null()) return std::nullopt;
    if (!j.is_array()) throw JsonError(path, "expected a list");
    requireLength(j, path);
    std::vector<Text> out;
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(readText(j[i], JsonError::element(path, i)));
    return out;
}

// Null gives a null pointer and {} an empty map, which the host can tell apart. The keys are free,
// so none is checked against a known set; the values are read as lists of records.
DataMapPtr readDataMap(const Json& j, const std::string& path) {
    if (j.is_null()) return nullptr;
    if (!j.is_object()) throw JsonError(path, "expected an object");
    auto map = std::make_shared<DataMap>();
    for (const auto& [key, value] : j.items()) {
        (*map)[key] = recordListFromJson<ResponseActInfoModel>(value, JsonError::member(path, key));
    }
    return map;
}

DeviceSpec readDevice(const Json& j, const std::string& path) {
    requireObject(j, path, {"width", "height", "scaledDensity"});
    DeviceSpec d;
    // A side that is not given keeps the struct's default, so {"width": 800} describes a display
    // of 800 by 640. Fractions are accepted here, unlike the sides of a picture.
    for (const char* side : {"width", "height"}) {
        if (!j.contains(side)) continue;
        const double v = readInRange(j[side], JsonError::member(path, side), 1, limits::MAX_DEVICE_SIDE);
        (std::string(side) == "width" ? d.width : d.height) = v;
    }
    if (j.contains("scaledDensity")) {
        d.scaledDensity = readInRange(
            j["scaledDensity"], JsonError::member(path, "scaledDensity"), limits::MIN_DENSITY, limits::MAX_DENSITY);
    }
    return d;
}

ResourceSpec readResources(const Json& j, const std::string& path) {
    requireObject(j, path, {"missingFiles", "corruptFiles", "missingDrawables", "ninePatchDrawables"});
    ResourceSpec r;
    // Leaves the optional unset when the key is not given, so that a given empty list can still be
    // told from no list.
    auto names = [&](const char* key, std::optional<std::vector<std::string>>& out) {
        if (j.contains(key)) out = readNames(j[key], JsonError::member(path, key));
    };
    names("missingFiles", r.missingFiles);
    names("corruptFiles", r.corruptFiles);
    names("missingDrawables", r.missingDrawables);
    names("ninePatchDrawables", r.ninePatchDrawables);
    return r;
}

NetworkImage readImage(const Json& j, const std::string& path) {
    requireObject(j, path, {"width", "height", "color"});
    NetworkImage img;
    // All three keys are required, and their presence is checked before any value: with a bad
    // width and no height, the missing height is what gets reported.
    for (const char* key : {"width", "height", "color"}) {
        if (!j.contains(key)) throw JsonError(JsonError::member(path, key), "missing");
    }
    img.width = readSide(j["width"], JsonError::member(path, "width"), limits::MAX_PICTURE_SIDE);
    img.height = readSide(j["height"], JsonError::member(path, "height"), limits::MAX_PICTURE_SIDE);
    const std::string colorPath = JsonError::member(path, "color");
    if (!j["color"].is_string()) throw JsonError(colorPath, "expected a string");
    if (!tk::Color::tryParseColor(j["color"].get<std::string>(), img.color)) {
        throw JsonError(colorPath, "expected a colour such as \"#ff8800\"");
    }
    return img;
}

Answer readAnswer(const Json& j, const std::string& path) {
    requireObject(j, path, {"request", "after", "funcType", "record", "result", "host", "repeat"});
    Answer a;
    const std::string requestPath = JsonError::member(path, "request");
    if (!j.contains("request")) throw JsonError(requestPath, "missing");
    if (!j["request"].is_string()) throw JsonError(requestPath, "expected a string");
    a.request = j["request"].get<std::string>();
    // Checked at load against the same list that the suggestion draws on, so a misspelt request
    // name is refused here with a proposal.
    const auto& known = requestNames();
    if (std::find(known.begin(), known.end(), a.request) == known.end()) {
        throw JsonError(requestPath, NameSuggestion::unknown("request", a.request, known));
    }
    if (j.contains("after")) a.after = readMillis(j["after"], JsonError::member(path, "after"));
    if (j.contains("funcType")) a.funcType = readText(j["funcType"], JsonError::member(path, "funcType"));
    if (j.contains("record")) {
        // Read once now so that a bad record is refused at load; each delivery reads it afresh.
        recordFromJson<ResponseModel>(j["record"], JsonError::member(path, "record"));
        a.record = j["record"];
    }
    if (j.contains("result")) a.result = readText(j["result"], JsonError::member(path, "result"));
    if (j.contains("host")) {
        // Called for its checks alone: the patch it returns is dropped, and the answer keeps the
        // JSON itself. A null host is refused, as it is no object.
        parseHostPatch(j["host"], JsonError::member(path, "host"));
        a.host = j["host"];
    }
    if (j.contains("repeat")) {
        if (!j["repeat"].is_boolean()) throw JsonError(JsonError::member(path, "repeat"), "expected true or false");
        a.repeat = j["repeat"].get<bool>();
    }
    return a;
}

// Sections are read in a fixed order and the first bad value ends the reading, so one error is
// reported at a time. Keys not given leave the members at their defaults.
Fixture readFixture(const Json& j, const std::string& path) {
    // "$schema" names the JSON Schema an editor checks the file with; the simulator ignores it.
    requireObject(j, path, {"$schema", "device", "switches", "resources", "host", "images", "imageDelayMs", "answers"});
    Fixture f;
    if (j.contains("device")) f.device = readDevice(j["device"], JsonError::member(path, "device"));
    if (j.contains("switches")) {
        const std::string sp = JsonError::member(path, "switches");
        const Json& s = j["switches"];
        if (!s.is_object()) throw JsonError(sp, "expected an object");
        // The names come from a vector at run time, which requireObject's initializer list cannot
        // take, so the check is repeated here. A switch given as null still gets an entry, holding
        // an absent text, which differs from a switch not listed.
        for (const auto& [key, value] : s.items()) {
            const auto& names = switchNames();
            if (std::find(names.begin(), names.end(), key) == names.end()) {
                throw JsonError(JsonError::member(sp, key), NameSuggestion::unknown("key", key, names));
            }
            f.switches[key] = readText(value, JsonError::member(sp, key));
        }
    }
    if (j.contains("resources")) f.resources = readResources(j["resources"], JsonError::member(path, "resources"));
    if (j.contains("host")) f.host = parseHostPatch(j["host"], JsonError::member(path, "host"));
    if (j.contains("images")) {
        const std::string ip = JsonError::member(path, "images");
        if (!j["images"].is_object()) throw JsonError(ip, "expected an object");
        // Addresses are free keys, so no name is refused here; the address also becomes part of
        // the path in messages about its picture.
        for (const auto& [address, value] : j["images"].items()) {
            f.images[address] = readImage(value, JsonError::member(ip, address));
        }
    }
    if (j.contains("imageDelayMs")) f.imageDelayMs = readMillis(j["imageDelayMs"], JsonError::member(path, "imageDelayMs"));
    if (j.contains("answers")) {
        const std::string ap = JsonError::member(path, "answers");
        if (!j["answers"].is_array()) throw JsonError(ap, "expected a list");
        requireLength(j["answers"], ap);
        for (std::size_t i = 0; i < j["answers"].size(); ++i) {
            f.answers.push_back(readAnswer(j["answers"][i], JsonError::element(ap, i)));
        }
    }
    return f;
}

}  // namespace

// Built on the first call and kept for the rest of the program, so callers may hold the reference.
// The same list drives the key check and the suggestions.
const std::vector<std::string>& switchNames() {
    static const std::vector<std::string> names = {"main_act_switch", "lucky_act_switch", "fukubukuro_switch"};
    return names;
}

const std::vector<std::string>& requestNames() {
    static const std::vector<std::string> names = {"GPM_PAY", "AttendAct", "AmsGpmUionAct", "getActListFromNetwork"};
    return names;
}

// Sets the outer optional of a member just when its key is given. {"sdk_act_id": null} therefore
// yields a set optional holding an absent list, whereas {} leaves it unset. It lets JsonError
// through unchanged, so a caller inside a larger file can add its own context.
HostPatch parseHostPatch(const Json& j, const std::string& path) {
    requireObject(j, path, {"sdk_act_id", "sdk_ads_id", "initMode", "dataMap", "onlineMsgInfo"});
    HostPatch p;
    if (j.contains("sdk_act_id")) p.sdk_act_id = readTextList(j["sdk_act_id"], JsonError::member(path, "sdk_act_id"));
    if (j.contains("sdk_ads_id")) p.sdk_ads_id = readTextList(j["sdk_ads_id"], JsonError::member(path, "sdk_ads_id"));
    if (j.contains("initMode")) p.initMode = recordFromJson<InitModeModel>(j["initMode"], JsonError::member(path, "initMode"));
    if (j.contains("dataMap")) p.dataMap = readDataMap(j["dataMap"], JsonError::member(path, "dataMap"));
    if (j.contains("onlineMsgInfo")) {
        p.onlineMsgInfo = recordFromJson<OnlineMsgInfoModel>(j["onlineMsgInfo"], JsonError::member(path, "onlineMsgInfo"));
    }
    return p;
}

// `basePath` is where the key paths start, so a fixture nested in another file is reported by its
// place in that file.
Fixture parseFixture(const Json& json, const std::string& fileName, const std::string& basePath) {
    try {
        return readFixture(json, basePath);
    } catch (const JsonError& e) {
        throw FixtureError(fileName + ": " + e.what());
    }
}

Fixture parseFixtureText(const std::string& text, const std::string& fileName) {
    Json json;
    try {
        json = JsonReader::parse(text);
    } catch (const JsonError& e) {
        throw FixtureError(fileName + ": " + e.what());
    }
    // Kept outside the try: parseFixture puts the file name in front of its own errors, so each
    // message carries it once.
    return parseFixture(json, fileName);
}

// Covers failures of reading the file; syntax and content are handled further down the chain under
// the same path string.
Fixture loadFixtureFile(const std::filesystem::path& path) {
    std::string text;
    try {
        text = JsonReader::readFile(path);
    } catch (const JsonError& e) {
        throw FixtureError(path.string() + ": " + e.what());
    }
    return parseFixtureText(text, path.string());
}

}  // namespace sim
