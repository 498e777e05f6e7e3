/*
 * Plays a scenario step by step on a simulator and turns what is done on the page into further
 * steps of it. `played_` divides the steps already played from those waiting, and `records_` holds
 * one entry per step at the same index, so both lists must change together. An action is parsed,
 * checked, inserted at `played_` and played at once; going back means a restart and a replay. Each
 * play or restart raises `version_`, which makes the cached picture stale. Nothing here locks, so
 * calls must come one at a time.
 */
#include "viewer/ViewerSession.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "module/Module.h"
#include "render/PngCodec.h"
#include "render/Renderer.h"
#include "sim/JsonReader.h"
#include "sim/Transcript.h"
#include "sim/runner/ViewFinder.h"
#include "sim/runner/ViewTreeDump.h"
#include "viewer/TargetChooser.h"
#include "toolkit/TextView.h"

namespace viewer {

namespace fs = std::filesystem;
using sim::Json;

namespace {

// Discards what is written to it (the runner's summary line on a restart).
class NullStream : public std::ostream {
public:
    // A stream without a buffer is in a failed state from the start, so output to it goes nowhere.
    NullStream() : std::ostream(nullptr) {}
};

// Files are read, and their JSON parsed, within the scenario reader's limits (16 MiB, 64 levels).
std::string readWholeFile(const fs::path& path) {
    // Turns the reader's error into a ScenarioError led by the path, so callers meet one type for
    // a bad file; serve() answers it with exit status 2.
    try {
        return sim::JsonReader::readFile(path);
    } catch (const sim::JsonError& e) {
        throw sim::ScenarioError(path.string() + ": " + e.what());
    }
}

Json parseJson(const std::string& text, const std::string& fileName) {
    try {
        return sim::JsonReader::parse(text);
    } catch (const sim::JsonError& e) {
        throw sim::ScenarioError(fileName + ": " + e.what());
    }
}

// The step's line without its "[i] " and line break.
std::string bareLine(const std::string& text) {
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.front() == '[') {
        // For "[3] done" the mark is found at 2, so 4 characters go and "done" is left.
        const auto close = line.find("] ");
        if (close != std::string::npos) line.erase(0, close + 2);
    }
    return line;
}

// Points into `action`, so it is good only as long as the action is. Null for other kinds of step,
// an expectation among them: checkStep() does not refuse one for a missing view, and it is played.
const sim::TargetSpec* targetOf(const sim::StepAction& action) {
    if (const auto* t = std::get_if<sim::TapStep>(&action)) return &t->target;
    if (const auto* t = std::get_if<sim::TouchStep>(&action)) return &t->target;
    if (const auto* s = std::get_if<sim::SwipeStep>(&action)) return &s->target;
    return nullptr;
}

// Walks depth first, so a parent comes before its children. A node that is not shown is left out,
// but its children are still visited; keys the node lacks are left out of the entry.
void flatten(const Json& node, int window, const Json& kind, Json& out) {
    const auto shown = node.find("shown");
    if (shown != node.end() && *shown == true) {
        Json view{{"window", window}, {"kind", kind}};
        for (const char* key : {"type", "id", "name", "text", "bounds", "image", "background", "clickable"}) {
            const auto it = node.find(key);
            if (it != node.end()) view[key] = *it;
        }
        out.push_back(std::move(view));
    }
    const auto children = node.find("children");
    if (children != node.end()) {
        for (const auto& child : *children) flatten(child, window, kind, out);
    }
}

}  // namespace

// guard_ reads options_.folder because the parameter has been moved from by then; options_ must
// therefore stay declared before guard_.
ViewerSession::ViewerSession(SessionOptions options) : options_(std::move(options)), guard_(options_.folder) {
    scenario_.name = "serve";
    scenario_.fileName = "(the viewer)";
    // Goldens made on the page go in the folder.
    scenario_.baseDir = guard_.root();
    // Starts the scenario without steps, so the page has a simulator to act on before a file is
    // loaded.
    restart();
}

ViewerSession::~ViewerSession() {
    if (runner_) {
        NullStream null;
        runner_->finish(null);
    }
}

// Used by serve() for the file named at the start. The file may lie anywhere, unlike in
// openInFolder(), though restart() still demands an output folder inside the viewer's.
void ViewerSession::loadFile(const fs::path& path) {
    const std::string text = readWholeFile(path);
    load(parseJson(text, path.string()), path.string(), path.parent_path());
    // Must come before restart(), which names the default output folder after the scenario.
    if (scenario_.name.empty()) scenario_.name = path.stem().string();
    restart();
}

// Makes its folder checks before load(), so a file refused by them leaves the current scenario and
// its run as they were.
void ViewerSession::openInFolder(const std::string& name) {
    const fs::path path = guard_.resolve(name);
    const std::string text = guard_.read(name, MAX_SCENARIO_BYTES);
    const Json json = parseJson(text, name);
    // What the scenario reads besides itself must lie in the folder too.
    if (json.is_object() && json.contains("fixture") && json["fixture"].is_string()) {
        // Joining with an absolute name yields that name alone, so contains() then judges the
        // absolute path. A fixture written inline has no path to check.
        const fs::path fixture = path.parent_path() / json["fixture"].get<std::string>();
        if (!guard_.contains(fixture)) {
            throw PathError(PathError::Kind::Refused, name + ": its fixture lies outside the viewer's folder");
        }
    }
    if (json.is_object() && json.contains("steps") && json["steps"].is_array()) {
        for (const auto& step : json["steps"]) {
            if (step.is_object() && step.contains("golden") && step["golden"].is_string() &&
                !guard_.contains(path.parent_path() / step["golden"].get<std::string>())) {
                throw PathError(PathError::Kind::Refused, name + ": a golden picture lies outside the viewer's folder");
            }
        }
    }
    load(json, name, path.parent_path());
    if (scenario_.name.empty()) scenario_.name = path.stem().string();
    restart();
}

// Parses and counts into a local first, so a bad file throws before any member changes. The caller
// must restart() afterwards, as the old run and `played_` belong to the steps just replaced.
void ViewerSession::load(const Json& json, const std::string& fileName, const fs::path& baseDir) {
    sim::Scenario scenario = sim::parseScenario(json, fileName, baseDir);
    if (scenario.steps.size() > MAX_STEPS) {
        throw sim::ScenarioError(fileName + ": more than " + std::to_string(MAX_STEPS) + " steps");
    }
    scenario_ = std::move(scenario);
    // The fixture is kept as it was written, with the folder its path is relative to, because
    // save() has to write it again for another place.
    fixtureSource_ = json.contains("fixture") ? json["fixture"] : Json();
    fixtureBase_ = baseDir;
    records_.assign(scenario_.steps.size(), StepRecord{});
}

void ViewerSession::restart() {
    NullStream null;
    if (runner_) runner_->finish(null);
    runner_.reset();
    renderer_.reset();  // its pictures were the old host's
    sim::RunOptions run;
    // An absolute outDir replaces the root in this join, which is why the result is checked below.
    run.outDir = options_.outDir.empty() ? guard_.root() / "out" / scenario_.name : guard_.root() / options_.outDir;
    if (!guard_.contains(run.outDir)) {
        throw SessionError(SessionError::Kind::Invalid, run.outDir.string() + " lies outside the viewer's folder");
    }
    run.device = options_.device;
    run.loadModule = options_.loadModule;
    run.sim = options_.sim;
    run.recordMissingGoldens = true;
    runner_ = std::make_unique<sim::ScenarioRunner>(scenario_, run);
    played_ = 0;
    ++version_;
    // Only the results are cleared. `recorded` stays, since it tells where a step came from and
    // mergeAdvance() depends on it after a replay.
    for (auto& r : records_) {
        r.line.clear();
        r.transcript.clear();
        r.failed = false;
    }
    if (!runner_->start()) throw SessionError(SessionError::Kind::Refused, "cannot start: " + runner_->result().error);
}

// Only these two statuses block further play, and state() reports the same two as "stopped".
void ViewerSession::requireRunning() const {
    if (runner_->result().status == sim::RunStatus::ScenarioInvalid ||
        runner_->result().status == sim::RunStatus::ProgramFailed) {
        throw SessionError(SessionError::Kind::Refused,
            "the run stopped at step " + std::to_string(played_) + " (" + runner_->result().error + "); restart it");
    }
}

// Runs before act() inserts the step, so a refusal leaves the scenario unchanged. Steps loaded
// from a file do not pass through here when they are played.
void ViewerSession::checkStep(const sim::ScenarioStep& step) const {
    if (const auto* call = std::get_if<sim::CallStep>(&step.action)) {
        if (opsui::Module::operationSignatures().count(call->name) == 0) {
            throw SessionError(SessionError::Kind::Invalid, "no operation is called " + call->name);
        }
    }
    if (const auto* advance = std::get_if<sim::AdvanceStep>(&step.action); advance && advance->ms > MAX_ADVANCE_MS) {
        throw SessionError(SessionError::Kind::Limit,
            "an advance from the page goes at most " + std::to_string(MAX_ADVANCE_MS) + " ms");
    }
    // A golden the step would write must lie inside the folder, as every file the page writes.
    std::string golden;
    if (const auto* shot = std::get_if<sim::ScreenshotStep>(&step.action)) golden = shot->golden;
    if (const auto* dump = std::get_if<sim::DumpStep>(&step.action)) golden = dump->golden;
    if (!golden.empty() && !guard_.contains(fs::absolute(scenario_.baseDir / golden))) {
        throw SessionError(SessionError::Kind::Refused, golden + " lies outside the viewer's folder");
    }
    // A step that names a view not on the screen would stop the run; it is refused instead.
    if (const sim::TargetSpec* target = targetOf(step.action)) {
        sim::ViewFinder finder(runner_->host().environment().windowManager());
        const auto match = finder.select(*target);
        if (!match) throw SessionError(SessionError::Kind::Refused, "no view matches " + sim::Transcript::format(target->source));
        if (!match->shown) throw SessionError(SessionError::Kind::Refused, sim::Transcript::format(target->source) + " is not shown");
    }
}

Json ViewerSession::playOne() {
    const std::size_t index = played_;
    const std::size_t firstLine = runner_->host().transcript().size();
    std::ostringstream line;
    const bool ok = runner_->playStep(line);
    StepRecord& record = records_[index];
    record.line = bareLine(line.str());
    record.failed = !ok;
    record.transcript.clear();
    const std::size_t lastLine = runner_->host().transcript().size();
    for (std::size_t l = firstLine; l < lastLine; ++l) record.transcript.push_back(runner_->transcriptLine(l));
    // A failed step is not counted: it stays at `played_`, and only its record tells that it was
    // tried. The version rises all the same, as the screen may have changed.
    if (ok) ++played_;
    ++version_;
    return stepJson(index);
}

Json ViewerSession::act(const Json& source) {
    requireRunning();
    if (scenario_.steps.size() >= MAX_STEPS) {
        throw SessionError(SessionError::Kind::Limit, "a session holds at most " + std::to_string(MAX_STEPS) + " steps");
    }
    sim::ScenarioStep step;
    try {
        step = sim::parseStep(source, "step", "the page");
    } catch (const sim::ScenarioError& e) {
        throw SessionError(SessionError::Kind::Invalid, e.what());
    }
    checkStep(step);
    // The new step goes in front of those still waiting: with 2 of 5 played it becomes index 2 and
    // the old index 2 becomes 3. Its record goes in at the same place.
    const auto at = static_cast<std::ptrdiff_t>(played_);
    scenario_.steps.insert(scenario_.steps.begin() + at, std::move(step));
    StepRecord record;
    record.recorded = true;
    records_.insert(records_.begin() + at, std::move(record));
    Json played = playOne();
    // After a merge the step in `played` is gone, so the answer describes the joined one instead.
    if (mergeAdvance()) return stepJson(played_ - 1);
    return played;
}

// Joins the last two played steps when both are advances made on the page. With a tap, 100 ms and
// 250 ms played, `last` is 2: index 1 becomes 350 ms, index 2 is erased and the two remaining
// steps are replayed. Failed steps, an earlier one with a note, and sums above MAX_ADVANCE_MS stay
// apart.
bool ViewerSession::mergeAdvance() {
    if (played_ < 2) return false;
    const std::size_t last = played_ - 1;
    const auto* now = std::get_if<sim::AdvanceStep>(&scenario_.steps[last].action);
    const auto* before = std::get_if<sim::AdvanceStep>(&scenario_.steps[last - 1].action);
    if (now == nullptr || before == nullptr || !records_[last].recorded || !records_[last - 1].recorded) return false;
    if (records_[last].failed || records_[last - 1].failed || scenario_.steps[last - 1].note) return false;
    const std::int64_t ms = now->ms + before->ms;
    if (ms > MAX_ADVANCE_MS) return false;
    // One step of the sum: the saved file then plays as the session shows, so the run is
    // played again from the start with it.
    scenario_.steps[last - 1].action = sim::AdvanceStep{ms};
    // `source` must follow the action, because the page's answers and the saved file are made from
    // it.
    scenario_.steps[last - 1].source = Json{{"advance", ms}};
    scenario_.steps.erase(scenario_.steps.begin() + static_cast<std::ptrdiff_t>(last));
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(last));
    restart();
    // `last` is now the number of steps to have played, one fewer than before. requireRunning()
    // ends the loop with an error if the replay stops on the way.
    while (played_ < last) {
        requireRunning();
        playOne();
    }
    return true;
}

// Makes an expectation out of the present screen: the view at the point is shown, or with `text`
// set, it has the text it shows now.
Json ViewerSession::expectAt(double x, double y, bool text) {
    requireRunning();
    if (!std::isfinite(x) || !std::isfinite(y)) throw SessionError(SessionError::Kind::Invalid, "x and y must be numbers");
    TargetChooser chooser(runner_->host().environment().windowManager());
    const tk::View* view = nullptr;
    const Json target = chooser.viewTarget(static_cast<float>(x), static_cast<float>(y), text, &view);
    if (target.is_null()) {
        throw SessionError(SessionError::Kind::Refused,
            std::string("no ") + (text ? "text view" : "view") + " there is named alone by an id, a text or a row");
    }
    if (!text) return act(Json{{"expect", {{"shown", target}}}});
    // Relies on the chooser giving a TextView whenever a text target was asked for and found; the
    // cast is not tested.
    return act(Json{{"expect", {{"text", target}, {"equals", dynamic_cast<const tk::TextView*>(view)->text()}}}});
}

Json ViewerSession::tap(double x, double y) {
    requireRunning();
    if (!std::isfinite(x) || !std::isfinite(y)) throw SessionError(SessionError::Kind::Invalid, "x and y must be numbers");
    TargetChooser chooser(runner_->host().environment().windowManager());
    return act(Json{{"tap", chooser.tapTarget(static_cast<float>(x), static_cast<float>(y))}});
}

Json ViewerSession::swipe(double fromX, double fromY, double toX, double toY) {
    requireRunning();
    for (double v : {fromX, fromY, toX, toY}) {
        if (!std::isfinite(v)) throw SessionError(SessionError::Kind::Invalid, "the points must be numbers");
    }
    const double dx = toX - fromX;
    const double dy = toY - fromY;
    if (dx == 0 && dy == 0) throw SessionError(SessionError::Kind::Invalid, "a swipe needs two different points");
    // The longer axis decides and y grows downwards: (100, 400) to (130, 200) has dx 30 and dy
    // -200, so "up". Equal lengths count as sideways. The step keeps the direction but not the
    // distance.
    const char* direction = std::abs(dx) >= std::abs(dy) ? (dx < 0 ? "left" : "right") : (dy < 0 ? "up" : "down");
    TargetChooser chooser(runner_->host().environment().windowManager());
    const Json target = chooser.swipeTarget(static_cast<float>(fromX), static_cast<float>(fromY));
    return act(Json{{"swipe", {{"target", target}, {"direction", direction}}}});
}

Json ViewerSession::advanceToNextDue() {
    requireRunning();
    const tk::Looper& looper = runner_->host().environment().looper();
    const std::int64_t next = looper.nextTaskTime();
    if (next < 0) throw SessionError(SessionError::Kind::Refused, "no work is queued");
    // Work already overdue gives 0 rather than a negative advance: at 1000, a task for 1250 gives
    // 250 and one for 900 gives 0.
    const std::int64_t ms = std::max<std::int64_t>(0, next - looper.now());
    if (ms > MAX_ADVANCE_MS) {
        throw SessionError(SessionError::Kind::Limit, "the next work is due in " + std::to_string(ms) +
            " ms, past the page's limit of " + std::to_string(MAX_ADVANCE_MS) + " ms");
    }
    return act(Json{{"advance", ms}});
}

Json ViewerSession::playNext() {
    requireRunning();
    if (played_ >= scenario_.steps.size()) throw SessionError(SessionError::Kind::Refused, "no step waits to be played");
    return playOne();
}

// `count` is the total to have played, not how many more. With 5 played, 3 restarts and plays the
// first three, 5 does nothing, and 0 only restarts.
void ViewerSession::playTo(std::size_t count) {
    if (count > scenario_.steps.size()) {
        throw SessionError(SessionError::Kind::Invalid,
            "the scenario has " + std::to_string(scenario_.steps.size()) + " steps, not " + std::to_string(count));
    }
    if (count < played_) restart();
    while (played_ < count) {
        requireRunning();
        playOne();
    }
}

Json ViewerSession::stepJson(std::size_t index) const {
    const StepRecord& r = records_[index];
    // A failed step is reported as played although `played_` has not passed it.
    Json out{{"index", index}, {"step", scenario_.steps[index].source}, {"played", index < played_ || r.failed},
        {"recorded", r.recorded}, {"failed", r.failed}, {"line", r.line}, {"transcript", r.transcript}};
    return out;
}

Json ViewerSession::state() const {
    Json steps = Json::array();
    for (std::size_t i = 0; i < scenario_.steps.size(); ++i) steps.push_back(stepJson(i));
    const sim::RunResult& result = runner_->result();
    sim::SimEnvironment& env = runner_->host().environment();
    const tk::WindowManager& windows = env.windowManager();
    const std::int64_t next = env.looper().nextTaskTime();
    const bool stopped = result.status == sim::RunStatus::ScenarioInvalid || result.status == sim::RunStatus::ProgramFailed;
    return Json{{"name", scenario_.name},
        {"screen", {{"width", windows.screenWidth()}, {"height", windows.screenHeight()}}},
        {"t", env.looper().now()}, {"nextDue", next < 0 ? Json() : Json(next)}, {"played", played_},
        {"steps", steps}, {"expectationsFailed", result.expectationsFailed}, {"stopped", stopped},
        {"error", result.error}, {"version", version_}};
}

// Draws only when something was played or restarted since the last picture. The reference is to a
// member that the next drawing overwrites, so a caller that keeps the picture must copy it.
const std::string& ViewerSession::screenPng() {
    if (pngVersion_ != version_) {
        // Pictures the screens already decoded are drawn from the host's cache, not decoded again.
        if (!renderer_) {
            renderer_ = std::make_unique<render::Renderer>(
                render::RenderOptions{}, runner_->host().environment().bitmapCache());
        }
        png_ = render::encodePng(renderer_->renderWindows(runner_->host().environment().windowManager()));
        if (png_.empty()) throw SessionError(SessionError::Kind::Refused, "the screen cannot be drawn");
        // Set only after success, so a failed drawing is tried again on the next call.
        pngVersion_ = version_;
    }
    return png_;
}

Json ViewerSession::dump() const { return sim::ViewTreeDump::windows(runner_->host().environment().windowManager()); }

Json ViewerSession::views() const {
    const Json d = dump();
    Json out = Json::array();
    int index = 0;
    for (const auto& window : d.at("windows")) flatten(window.at("root"), index++, window.at("kind"), out);
    return out;
}

Json ViewerSession::operations() {
    Json out = Json::array();
    for (const auto& [name, parameters] : opsui::Module::operationSignatures()) {
        Json params = Json::array();
        for (const auto& p : parameters) {
            Json param{{"name", p.name}, {"kind", p.kind}, {"supplied", p.kind == "context" || p.name == "resourceDir"}};
            if (!p.record.empty()) param["record"] = p.record;
            params.push_back(std::move(param));
        }
        out.push_back(Json{{"name", name}, {"parameters", std::move(params)}});
    }
    return out;
}

namespace {

// `path` (relative to `base`) as seen from the folder of `savedAt`.
std::string relativeTo(const fs::path& base, const std::string& path, const fs::path& savedAt) {
    std::error_code ec;
    // weakly_canonical() resolves links and also takes paths that do not exist yet, such as a new
    // file's. From base /w/a, "g/x.png" saved beside /w/b/s.json becomes "../a/g/x.png".
    const fs::path real = fs::weakly_canonical(base / path, ec);
    const fs::path from = fs::weakly_canonical(savedAt.parent_path(), ec);
    return real.lexically_relative(from).generic_string();
}

}  // namespace

// Without a device, a fixture path is rewritten for the new file's folder, and an inline or
// missing fixture stays as it is. With one, the fixture is read in, or begun as an empty object,
// and its "device" replaced.
Json ViewerSession::fixtureFor(const fs::path& savedAt) const {
    Json fixture = fixtureSource_;
    if (options_.device) {
        // The device the session ran on must travel with the file: the fixture goes inline.
        if (fixture.is_string()) {
            const fs::path path = fixtureBase_ / fixture.get<std::string>();
            fixture = parseJson(readWholeFile(path), path.string());
        }
        if (!fixture.is_object()) fixture = Json::object();
        fixture["device"] = Json{{"width", options_.device->width}, {"height", options_.device->height},
            {"scaledDensity", options_.device->scaledDensity}};
        return fixture;
    }
    if (fixture.is_string()) return relativeTo(fixtureBase_, fixture.get<std::string>(), savedAt);
    return fixture;
}

Json ViewerSession::savedStep(const Json& source, const fs::path& savedAt) const {
    if (!source.is_object() || !source.contains("golden") || !source["golden"].is_string()) return source;
    Json step = source;
    const std::string golden = relativeTo(fixtureBase_, source["golden"].get<std::string>(), savedAt);
    // A golden lies in the scenario's folder; one that would lie outside the new file's stays behind.
    if (options_.device || golden.empty() || golden.starts_with("..")) {
        step.erase("golden");
    } else {
        step["golden"] = golden;
    }
    return step;
}

// Writes only the played steps; those waiting, and a failed one at `played_`, are left out. The
// name comes from the new file, not from the scenario loaded. The text is laid out by hand to give
// each step its own line.
std::string ViewerSession::scenarioText(const fs::path& savedAt) const {
    const Json fixture = fixtureFor(savedAt);
    std::string text = "{\n  \"name\": " + sim::Transcript::format(savedAt.stem().string());
    if (!fixture.is_null()) text += ",\n  \"fixture\": " + sim::Transcript::format(fixture);
    text += ",\n  \"steps\": [";
    for (std::size_t i = 0; i < played_; ++i) {
        text += (i == 0 ? "\n    " : ",\n    ") + sim::Transcript::format(savedStep(scenario_.steps[i].source, savedAt));
    }
    text += played_ == 0 ? "]\n}\n" : "\n  ]\n}\n";
    return text;
}

fs::path ViewerSession::save(const std::string& name, bool overwrite) {
    // Resolved before the text is made, because the fixture and golden paths in it depend on where
    // the file will lie.
    const fs::path path = guard_.resolve(name);
    if (path.extension() != ".json") throw PathError(PathError::Kind::Refused, "a scenario file's name ends in .json");
    return guard_.write(name, scenarioText(path), overwrite);
}

std::string ViewerSession::transcript() { return runner_->transcriptText(); }

}  // namespace viewer
