#include "sim/Fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "sim/NameSuggestion.h"

namespace sim {

using namespace opsui::host;

namespace {


// Rejects members outside `known` before any is read, so a typo is reported as such rather than
// as a missing value further on.
void requireObject(const Json& j, const std::string& path, std::initializer_list<const char*> known) {
    if (!j.is_object()) throw JsonError(path, "expected an object");
    for (const auto& [key, value] : j.items()) {
        bool ok = std::any_of(known.begin(), known.end(), [&key](const char* k) { return key == k; });
        if (!ok) {
            throw JsonError(JsonError::member(path, key),
                NameSuggestion::unknown("key", key, std::vector<std::string>(known.begin(), known.end())));
        }
    }
}

double readNumber(const Json& j, const std::string& path) {
    if (!j.is_number()) throw JsonError(path, "expected a number");
    return j.get<double>();
}

double readPositive(const Json& j, const std::string& path) {
    double v = readNumber(j, path);
    if (!(v > 0)) throw JsonError(path, "expected a number above 0");
    return v;
}

std::int64_t readMillis(const Json& j, const std::string& path) {
    double v = readNumber(j, path);
    if (v < 0) throw JsonError(path, "expected a number of milliseconds, 0 or more");
    return static_cast<std::int64_t>(v);
}

Text readText(const Json& j, const std::string& path) {
    if (j.is_null()) return std::nullopt;
    if (!j.is_string()) throw JsonError(path, "expected a string");
    return j.get<std::string>();
}

std::vector<std::string> readNames(const Json& j, const std::string& path) {
    if (!j.is_array()) throw JsonError(path, "expected a list");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_string()) throw JsonError(JsonError::element(path, i), "expected a string");
        out.push_back(j[i].get<std::string>());
    }
    return out;
}

TextList readTextList(const Json& j, const std::string& path) {
    if (j.is_null()) return std::nullopt;
    if (!j.is_array()) throw JsonError(path, "expected a list");
    std::vector<Text> out;
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(readText(j[i], JsonError::element(path, i)));
    return out;
}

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
    if (j.contains("width")) d.width = readPositive(j["width"], JsonError::member(path, "width"));
    if (j.contains("height")) d.height = readPositive(j["height"], JsonError::member(path, "height"));
    if (j.contains("scaledDensity")) d.scaledDensity = readPositive(j["scaledDensity"], JsonError::member(path, "scaledDensity"));
    return d;
}

ResourceSpec readResources(const Json& j, const std::string& path) {
    requireObject(j, path, {"missingFiles", "corruptFiles", "missingDrawables", "ninePatchDrawables"});
    ResourceSpec r;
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
    for (const char* key : {"width", "height", "color"}) {
        if (!j.contains(key)) throw JsonError(JsonError::member(path, key), "missing");
    }
    img.width = static_cast<int>(readPositive(j["width"], JsonError::member(path, "width")));
    img.height = static_cast<int>(readPositive(j["height"], JsonError::member(path, "height")));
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
        parseHostPatch(j["host"], JsonError::member(path, "host"));
        a.host = j["host"];
    }
    if (j.contains("repeat")) {
        if (!j["repeat"].is_boolean()) throw JsonError(JsonError::member(path, "repeat"), "expected true or false");
        a.repeat = j["repeat"].get<bool>();
    }
    return a;
}

Fixture readFixture(const Json& j, const std::string& path) {
    // "$schema" names the JSON Schema an editor checks the file with; the simulator ignores it.
    requireObject(j, path, {"$schema", "device", "switches", "resources", "host", "images", "imageDelayMs", "answers"});
    Fixture f;
    if (j.contains("device")) f.device = readDevice(j["device"], JsonError::member(path, "device"));
    if (j.contains("switches")) {
        const std::string sp = JsonError::member(path, "switches");
        const Json& s = j["switches"];
        if (!s.is_object()) throw JsonError(sp, "expected an object");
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
        for (const auto& [address, value] : j["images"].items()) {
            f.images[address] = readImage(value, JsonError::member(ip, address));
        }
    }
    if (j.contains("imageDelayMs")) f.imageDelayMs = readMillis(j["imageDelayMs"], JsonError::member(path, "imageDelayMs"));
    if (j.contains("answers")) {
        const std::string ap = JsonError::member(path, "answers");
        if (!j["answers"].is_array()) throw JsonError(ap, "expected a list");
        for (std::size_t i = 0; i < j["answers"].size(); ++i) {
            f.answers.push_back(readAnswer(j["answers"][i], JsonError::element(ap, i)));
        }
    }
    return f;
}

}  // namespace

const std::vector<std::string>& switchNames() {
    static const std::vector<std::string> names = {"main_act_switch", "lucky_act_switch", "fukubukuro_switch"};
    return names;
}

const std::vector<std::string>& requestNames() {
    static const std::vector<std::string> names = {"GPM_PAY", "AttendAct", "AmsGpmUionAct", "getActListFromNetwork"};
    return names;
}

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
        json = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw FixtureError(fileName + ": not valid JSON: " + e.what());
    }
    return parseFixture(json, fileName);
}

Fixture loadFixtureFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FixtureError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parseFixtureText(text.str(), path.string());
}

}  // namespace sim
