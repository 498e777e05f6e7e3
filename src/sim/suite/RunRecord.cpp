/*
 * Keeps a played run's outcome as plain strings and numbers, stored as result.json in the run's
 * folder. of flattens the run and its result, write saves that through toJson, and read brings it
 * back through fromJson for later work such as accepting goldens or merging shards. The keys and
 * state words are therefore a file format: a key renamed on one side only would be read as absent.
 * Because the file may have changed in between, reading checks types, ranges and the run's name.
 */
#include "sim/suite/RunRecord.h"

#include <cstdint>
#include <fstream>

#include "sim/JsonError.h"
#include "sim/JsonReader.h"
#include "sim/runner/Scenario.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

// These words are stored in the record and compared later: GoldenAccept passes over recorded, so
// changing that word changes what it copies.
const char* stateName(GoldenChange::State s) {
    switch (s) {
        case GoldenChange::State::Differs:
            return "differs";
        case GoldenChange::State::Missing:
            return "missing";
        case GoldenChange::State::Recorded:
            return "recorded";
        case GoldenChange::State::NotRecorded:
            return "not recorded";
    }
    return "differs";
}

// Only the name is stored, as GoldenAccept looks for the picture in the folder holding the record;
// a run's folder can then be copied or moved.
std::string fileName(const fs::path& p) { return p.empty() ? std::string() : p.filename().string(); }

// An absent or null key gives the fallback, while a value of the wrong type is an error naming the
// key, so a damaged field is not mistaken for a missing one.
template <class T>
T get(const Json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    try {
        return it->get<T>();
    } catch (const Json::exception&) {
        throw JsonError(key, "unexpected type");
    }
}

// Counts and statuses come back from a file that may have been edited: a whole number in range or
// a refusal, never a conversion past an int.
int getInt(const Json& j, const char* key, int fallback, int min, int max) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    if (!it->is_number_integer()) throw JsonError(key, "expected a whole number");
    // Read at 64 bits so that the range is checked before narrowing: 4294967297 would become 1 in
    // a 32-bit int, but here it fails against max.
    const auto v = it->get<std::int64_t>();
    if (v < min || v > max) throw JsonError(key, "out of range");
    return static_cast<int>(v);
}

// Upper bound for counts and step numbers read from a file, well inside a 32-bit int.
constexpr int MANY = 100000000;

}  // namespace

RunRecord RunRecord::of(const SuiteRun& run, const RunResult& result, double seconds) {
    RunRecord r;
    r.name = run.name;
    r.dir = result.transcriptFile.empty() ? std::string() : result.transcriptFile.parent_path().string();
    r.file = run.file.string();
    // Made absolute so that goldens can be accepted later from another working directory.
    r.root = run.root.empty() ? std::string() : fs::absolute(run.root).lexically_normal().string();
    r.variant = run.variant;
    r.device = run.device ? run.device->name : std::string();
    r.tags = run.tags;
    r.status = static_cast<int>(result.status);
    r.stepsTotal = result.stepsTotal;
    r.stepsRun = result.stepsRun;
    for (const auto& s : result.steps) {
        if (s.failed) r.failed.push_back({s.index, s.kind, s.failure});
    }
    r.error = result.error;
    r.notes = result.notes;
    r.recorded = result.recorded;
    r.seconds = seconds;
    r.report = !result.report.empty();
    for (const auto& g : result.goldens) {
        // Filled by position, here and in fromJson: the order must match the struct's fields, and
        // as nearly all are strings a swap would still compile. goldenFile is absolute because
        // GoldenAccept refuses a relative target.
        r.goldens.push_back({stateName(g.state), g.step, g.name, g.golden, fs::absolute(g.goldenFile).lexically_normal().string(),
            fileName(g.actual), fileName(g.goldenCopy), fileName(g.diff), g.why});
    }
    return r;
}

Json RunRecord::toJson() const {
    // statusName is there for readers of the file; fromJson ignores it and the method derives it
    // again from status.
    Json j = {{"name", name}, {"dir", dir}, {"file", file}, {"root", root}, {"variant", variant}, {"device", device}, {"tags", tags},
        {"status", status}, {"statusName", statusName()}, {"stepsTotal", stepsTotal}, {"stepsRun", stepsRun},
        {"error", error}, {"notes", notes}, {"recorded", recorded}, {"seconds", seconds}, {"report", report}};
    j["failed"] = Json::array();
    for (const auto& f : failed) j["failed"].push_back({{"index", f.index}, {"kind", f.kind}, {"failure", f.failure}});
    j["goldens"] = Json::array();
    for (const auto& g : goldens) {
        j["goldens"].push_back({{"state", g.state}, {"step", g.step}, {"name", g.name}, {"golden", g.golden},
            {"goldenFile", g.goldenFile}, {"actual", g.actual}, {"goldenCopy", g.goldenCopy}, {"diff", g.diff}, {"why", g.why}});
    }
    return j;
}

RunRecord RunRecord::fromJson(const Json& j) {
    if (!j.is_object()) throw JsonError("", "expected an object");
    RunRecord r;
    // The one required field: an absent name becomes empty, which plainName refuses.
    r.name = get<std::string>(j, "name", "");
    // The name becomes a folder inside the suite's: it may not lead out of it.
    if (!plainName(r.name)) throw JsonError("name", "expected a run's name, a file name without a folder");
    r.dir = get<std::string>(j, "dir", "");
    r.file = get<std::string>(j, "file", "");
    r.root = get<std::string>(j, "root", "");
    r.variant = get<std::string>(j, "variant", "");
    r.device = get<std::string>(j, "device", "");
    r.tags = get<std::vector<std::string>>(j, "tags", {});
    // A record without a status reads as 3, program failed, so it cannot pass for a success.
    r.status = getInt(j, "status", 3, NOT_RUN, 255);
    r.stepsTotal = getInt(j, "stepsTotal", 0, 0, MANY);
    r.stepsRun = getInt(j, "stepsRun", 0, 0, MANY);
    r.error = get<std::string>(j, "error", "");
    r.notes = get<std::vector<std::string>>(j, "notes", {});
    r.recorded = get<std::vector<std::string>>(j, "recorded", {});
    r.seconds = get<double>(j, "seconds", 0);
    r.report = get<bool>(j, "report", false);
    for (const auto& f : get<Json>(j, "failed", Json::array())) {
        r.failed.push_back({getInt(f, "index", 0, 0, MANY), get<std::string>(f, "kind", ""), get<std::string>(f, "failure", "")});
    }
    for (const auto& g : get<Json>(j, "goldens", Json::array())) {
        r.goldens.push_back({get<std::string>(g, "state", ""), getInt(g, "step", 0, 0, MANY), get<std::string>(g, "name", ""),
            get<std::string>(g, "golden", ""), get<std::string>(g, "goldenFile", ""), get<std::string>(g, "actual", ""),
            get<std::string>(g, "goldenCopy", ""), get<std::string>(g, "diff", ""), get<std::string>(g, "why", "")});
    }
    return r;
}

std::string RunRecord::statusName() const {
    switch (status) {
        case NOT_RUN:
            return "not run";
        case 0:
            return "passed";
        case 1:
            return "failed";
        case 2:
            return "invalid scenario";
        case 4:
            return "sanitizer fault";
        // Takes 3 and the other codes without a case of their own.
        default:
            return "program failed";
    }
}

std::string RunRecord::failedStepList() const {
    std::string out;
    // The inner parentheses build a std::string first, since two string literals cannot be added.
    // Failed steps 3 tap and 7 check give "[3] tap, [7] check".
    for (const auto& f : failed) out += (out.empty() ? "" : ", ") + ("[" + std::to_string(f.index) + "] " + f.kind);
    return out;
}

bool RunRecord::plainName(const std::string& name) {
    // The explicit length 3 takes in the NUL character, before which a plain C string would end.
    // home-tablet passes; a/b, .. and a name of 256 bytes do not.
    return !name.empty() && name.size() <= 255 && name != "." && name != ".." &&
        name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

fs::path RunRecord::fileIn(const fs::path& folder) { return folder / "result.json"; }

bool RunRecord::write(const fs::path& folder) const {
    std::ofstream out(fileIn(folder), std::ios::binary | std::ios::trunc);
    out << toJson().dump(2) << "\n";
    // Closed before the test, because buffered data is written out here and a failure to do so
    // shows only then in the stream's state.
    out.close();
    return static_cast<bool>(out);
}

std::optional<RunRecord> RunRecord::read(const fs::path& folder) {
    const fs::path file = fileIn(folder);
    std::error_code ec;
    // An absent file is an ordinary answer, kept apart from a malformed one, which throws.
    if (!fs::exists(file, ec)) return std::nullopt;
    try {
        return fromJson(JsonReader::parse(JsonReader::readFile(file)));
    } catch (const JsonError& e) {
        throw ScenarioError(file.string() + ": " + e.what());
    }
}

}  // namespace sim
