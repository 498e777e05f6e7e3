#include "sim/runner/ScenarioRunner.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "module/Module.h"
#include "render/ImageDiff.h"
#include "render/NoFollowFile.h"
#include "render/PngCodec.h"
#include "render/PngWriteQueue.h"
#include "render/Renderer.h"
#include "sim/Limits.h"
#include "sim/NameSuggestion.h"
#include "sim/runner/CallsDiagnosis.h"
#include "sim/runner/LayoutCheck.h"
#include "sim/runner/ModuleCallArgs.h"
#include "sim/runner/TargetHints.h"
#include "sim/runner/RunReport.h"
#include "sim/runner/TouchDriver.h"
#include "sim/runner/ViewFinder.h"
#include "sim/runner/ViewTreeDump.h"
#include "sim/runner/ViewTreeGolden.h"
#include "sim/JsonReader.h"
#include "toolkit/TextView.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

// A step that cannot run: `key` is the step's key path below "steps[i]" ("tap", "touch.target").
class StepError : public std::runtime_error {
public:
    StepError(std::string key, const std::string& what) : std::runtime_error(what), key_(std::move(key)) {}
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

// A target that is not on the screen: the step fails and the scenario stops (exit status 1), since
// what follows would act on a screen other than the one the scenario expects.
class TargetMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A program failure (an output that cannot be written): exit status 3, not the scenario's fault.
class OutputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string format(const Json& j) { return Transcript::format(j); }

// A swipe is a finger's drag of SWIPE_MOVES moves, one frame apart, across 80 % of the target's
// visible bounds, centred on it.
constexpr int SWIPE_MOVES = 10;
constexpr std::int64_t SWIPE_MOVE_MS = 16;
constexpr float SWIPE_SPAN = 0.4f;

const char* touchName(TouchAction a) { return nameOf(kTouchActionNames, a); }

const char* directionName(SwipeDirection d) { return nameOf(kSwipeDirectionNames, d); }

bool lineHas(const Json& line, const Json& entry) {
    for (const auto& [key, value] : entry.items()) {
        auto it = line.find(key);
        if (it == line.end() || *it != value) return false;
    }
    return true;
}

// The generated resource directory has a fresh temporary name on every run; written as it is, it
// would make two runs of one scenario differ. Every text naming it names RESOURCE_DIR_TOKEN instead.
constexpr const char* RESOURCE_DIR_TOKEN = "<resourceDir>";

void replaceEvery(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

Json stablePaths(const Json& j, const std::string& dir) {
    if (j.is_string()) {
        std::string text = j.get<std::string>();
        replaceEvery(text, dir, RESOURCE_DIR_TOKEN);
        return text;
    }
    if (j.is_array() || j.is_object()) {
        Json out = j;
        for (auto it = out.begin(); it != out.end(); ++it) *it = stablePaths(*it, dir);
        return out;
    }
    return j;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    // A symbolic link at the name is refused, never written through.
    std::FILE* file = render::openForWriting(path);
    if (file == nullptr) {
        const bool link = errno == ELOOP;
        throw OutputError("cannot write " + path.string() + (link ? ": it is a symbolic link, which outputs never follow" : ": " + std::string(std::strerror(errno))));
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fclose(file) != 0 || !written) throw OutputError("cannot write " + path.string());
}

// report.html and the JUnit file, as the options ask; one that cannot be written fails the run.
void writeReports(const Scenario& scenario, const RunOptions& options, RunResult& result) {
    if (!options.report && options.junitFile.empty()) return;
    std::vector<std::string> transcript;
    std::istringstream text(result.transcriptText());
    for (std::string line; std::getline(text, line);) transcript.push_back(line);
    try {
        if (options.report) {
            const fs::path path = options.outDir / "report.html";
            writeFile(path, RunReport::html(scenario, result, transcript, options.outDir));
            result.report = path;
        }
        if (!options.junitFile.empty()) writeFile(options.junitFile, RunReport::junit(scenario, result, transcript));
    } catch (const OutputError& e) {
        result.status = RunStatus::ProgramFailed;
        result.error = e.what();
    }
}

}  // namespace

struct ScenarioRunner::Impl {
    const Scenario& scenario;
    RunOptions options;
    std::unique_ptr<SimHost> host;
    std::unique_ptr<opsui::host::NamedFunctions> module;
    std::unique_ptr<TouchDriver> touch;
    std::unique_ptr<render::Renderer> renderer;
    render::PngWriteQueue pictureFiles;  // screenshots being written
    RunResult result;
    /// View trees --record writes at the run's end: the golden's file and the tree's text.
    std::vector<std::pair<fs::path, std::string>> pendingTrees;
    std::size_t callsFrom = 0;  // the first transcript line a calls expectation looks at
    std::string currentKind;
    std::string failure;  // why the running step failed; empty while it has not

    Impl(const Scenario& s, RunOptions o) : scenario(s), options(std::move(o)) {}

    SimEnvironment& env() { return host->environment(); }
    Json stable(const Json& line) { return stablePaths(line, env().resourceDir().string()); }
    // The transcript goes to its file as it is recorded; memory holds the running step's lines
    // and the rest is read back from the file, which holds every line as written (stable()).
    fs::path transcriptFile() const { return options.outDir / "transcript.jsonl"; }
    std::string writtenTranscript() {
        host->transcript().flushStream();
        return readFile(transcriptFile());
    }
    Json transcriptLine(std::size_t index) {
        Transcript& transcript = host->transcript();
        if (index >= transcript.firstHeld() && index < transcript.size()) return stable(transcript.at(index));
        const std::vector<std::string> back = transcript.readBack(index, index + 1);
        if (back.empty()) throw std::out_of_range("no transcript line " + std::to_string(index));
        return Json::parse(back.front());
    }
    tk::WindowManager& windows() { return env().windowManager(); }

    // An error escaping the module's code outside an entry call (a click, a posted task) is
    // the host's to log; the scenario goes on as the game would.
    template <class F>
    bool guarded(F&& f) {
        try {
            f();
            return true;
        } catch (const std::exception& e) {
            host->transcript().error(e.what(), currentKind);
        } catch (...) {
            host->transcript().error("unknown error", currentKind);
        }
        return false;
    }

    // Everything due now, then layout, until nothing more falls due at this time.
    void settle() {
        tk::Looper& looper = env().looper();
        for (int round = 0; round < 100; ++round) {
            guarded([&] { looper.runDue(); });
            guarded([&] { windows().runFrame(); });
            if (looper.nextTaskTime() != looper.now()) return;
        }
    }

    void advance(std::int64_t ms) {
        tk::Looper& looper = env().looper();
        const std::int64_t target = looper.later(ms);
        // A failing task leaves the clock at its own time; the rest of the way still runs.
        while (!guarded([&] { looper.advance(target - looper.now()); })) {
        }
    }

    ViewMatch resolve(const TargetSpec& target) {
        ViewFinder finder(windows());
        auto match = finder.select(target);
        if (!match) throw TargetMissing("no view matches " + format(target.source) + TargetHints::explain(windows(), target));
        if (!match->shown) throw TargetMissing(format(target.source) + " is not shown" + TargetHints::explain(windows(), target));
        return *match;
    }

    // "Button #4", with the list row it lies in when there is one.
    static std::string reached(const TouchDriver::Delivery& d, tk::PointF at) {
        std::string out = TouchDriver::describe(d);
        tk::ViewPtr view = d.receiver.lock();
        if (!view) return out;
        const auto place = ViewFinder::listPlace(*view, at);
        // A list that takes the touch itself clicks the row under the finger.
        if (place && place->list == view.get()) return out + ", row " + std::to_string(place->row);
        return out + ViewFinder::describePlace(place);
    }

    static tk::PointF pointOf(const TargetSpec& target, const ViewMatch& m) {
        if (target.kind == TargetSpec::Kind::Point) return {target.x, target.y};
        const tk::RectF& b = m.visibleBounds;
        return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    }

    std::string runCall(const CallStep& c) {
        std::vector<opsui::host::Value> args;
        try {
            args = ModuleCallArgs::build(c, &env().context(), env().resourceDir().string());
        } catch (const JsonError& e) {
            throw StepError(e.path(), e.message());
        }
        host->callModule(c.name, std::move(args));
        settle();
        return "call " + c.name;
    }

    std::string runTap(const TapStep& t) {
        ViewMatch m = resolve(t.target);
        tk::PointF p = pointOf(t.target, m);
        // Named at once: the click may drop the view it reached.
        std::string receiver = "no view";
        guarded([&] { receiver = reached(touch->send(TouchAction::Down, p.x, p.y), p); });
        guarded([&] { touch->send(TouchAction::Up, p.x, p.y); });
        settle();
        return "tap " + format(t.target.source) + " -> " + receiver;
    }

    std::string runTouch(const TouchStep& t) {
        ViewMatch m = resolve(t.target);
        tk::PointF p = pointOf(t.target, m);
        std::string receiver = "no view";
        guarded([&] { receiver = reached(touch->send(t.action, p.x, p.y), p); });
        settle();
        return std::string("touch ") + touchName(t.action) + " " + format(t.target.source) + " -> " + receiver;
    }

    std::string runSwipe(const SwipeStep& s) {
        ViewMatch m = resolve(s.target);
        const tk::PointF c = pointOf(s.target, m);
        const tk::RectF& b = m.visibleBounds;
        float dx = 0;
        float dy = 0;
        switch (s.direction) {
            case SwipeDirection::Left:
                dx = -b.width() * SWIPE_SPAN;
                break;
            case SwipeDirection::Right:
                dx = b.width() * SWIPE_SPAN;
                break;
            case SwipeDirection::Up:
                dy = -b.height() * SWIPE_SPAN;
                break;
            case SwipeDirection::Down:
                dy = b.height() * SWIPE_SPAN;
                break;
        }
        const tk::PointF from{c.x - dx, c.y - dy};
        std::string receiver = "no view";
        guarded([&] { touch->send(TouchAction::Down, from.x, from.y); });
        for (int i = 1; i <= SWIPE_MOVES; ++i) {
            advance(SWIPE_MOVE_MS);
            const float f = static_cast<float>(i) / SWIPE_MOVES;
            guarded([&] { touch->send(TouchAction::Move, from.x + 2 * dx * f, from.y + 2 * dy * f); });
        }
        // The view the drag ended with: a scrolling container may have taken it over on the way.
        guarded([&] { receiver = TouchDriver::describe(touch->send(TouchAction::Up, from.x + 2 * dx, from.y + 2 * dy)); });
        settle();
        return std::string("swipe ") + directionName(s.direction) + " " + format(s.target.source) + " -> " + receiver;
    }

    tk::Bitmap draw(bool overlay) {
        if (!renderer) renderer = std::make_unique<render::Renderer>(render::RenderOptions{}, env().bitmapCache());
        render::RenderOptions ro = renderer->options();
        ro.overlay = overlay;
        renderer->setOptions(ro);
        const int w = static_cast<int>(std::lround(windows().screenWidth()));
        const int h = static_cast<int>(std::lround(windows().screenHeight()));
        return renderer->render(render::Renderer::layersOf(windows()), w, h);
    }

    // The screen as the step that missed its target met it, ids drawn on: what the message
    // says "see" about. What the failure adds.
    std::string failurePicture(std::size_t i) {
        const fs::path path = options.outDir / ("step-" + std::to_string(i) + "-failed.png");
        if (const auto failed = pictureFiles.submit(draw(true), path)) throw OutputError("cannot write " + failed->string());
        result.steps.back().pictures.push_back(path);
        return "; see " + path.filename().string();
    }

    std::string runScreenshot(const ScreenshotStep& s) {
        settle();
        const fs::path path = options.outDir / (s.name + ".png");
        tk::Bitmap picture = draw(s.overlay);
        result.screenshots.push_back(path);
        result.steps.back().pictures.push_back(path);
        std::string line = "screenshot " + path.string();
        std::string encoded;
        if (!s.golden.empty()) line += golden(s, picture, path, encoded);
        if (options.checkLayout != RunOptions::LayoutChecks::Off) {
            line += layoutCheck(options.minTapSize, options.checkLayout == RunOptions::LayoutChecks::Fail);
        }
        // Written while the next steps run; every file is complete before the run's end is told.
        // A picture already encoded for its golden is not encoded again.
        const auto failed =
            encoded.empty() ? pictureFiles.submit(std::move(picture), path) : pictureFiles.submitBytes(std::move(encoded), path);
        if (failed) throw OutputError("cannot write " + failed->string());
        return line;
    }

    // Compares a screenshot with its golden picture; what the step line adds. The same build draws
    // and encodes a screen the same, byte for byte, so the encoded picture is compared with the
    // golden file first (left in `encoded` for the screenshot's own file), and the golden is
    // decoded only when they differ. The pictures of a mismatch are drawn and written by the write
    // queue while the run goes on. With --record a golden that is missing or differs is written
    // when the run ends, if every other step passed: a screen reached by a failing path is no
    // picture to keep.
    std::string golden(const ScreenshotStep& s, const tk::Bitmap& picture, const fs::path& path, std::string& encoded) {
        // The name is checked to lie in the scenario's folder when the file is read; a symbolic
        // link on the way (a linked folder, or a linked file in the golden's place) must not
        // lead the picture read or written anywhere else.
        const std::optional<fs::path> real = render::resolveInside(scenario.baseDir, s.golden);
        if (!real) {
            throw StepError("golden", "the golden " + s.golden + " leads outside the scenario's folder " +
                scenario.baseDir.string() + " through a symbolic link");
        }
        const fs::path golden = scenario.baseDir / s.golden;
        GoldenChange change;
        change.step = static_cast<int>(result.steps.back().index);
        change.name = s.name;
        change.golden = s.golden;
        change.goldenFile = *real;
        change.actual = path;
        if (options.recordMissingGoldens && !exists(*real)) {
            makeFolderOf(*real);
            if (!render::writePng(picture, *real)) throw OutputError("cannot write " + golden.string());
            return "; golden recorded: " + golden.string();
        }
        encoded = render::encodePng(picture);
        std::string goldenBytes;
        if (!encoded.empty()) {
            std::error_code ec;
            const auto size = fs::file_size(*real, ec);
            // Only a file as long as the encoded picture can hold the same bytes.
            if (!ec && size == encoded.size()) goldenBytes = readFile(*real);
            if (goldenBytes == encoded) return "; matches " + s.golden + (options.record ? ", kept" : "");
        }
        const std::shared_ptr<const tk::Bitmap> expected = render::decodePngFile(*real);
        if (!expected) {
            change.state = GoldenChange::State::Missing;
            change.why = "no golden picture " + golden.string() + " can be read";
            result.goldens.push_back(change);
            if (options.record) return "; golden to record: " + golden.string() + " (none yet)";
            failure = change.why + " (write it with --record)";
            return {};
        }
        const auto diff = render::ImageDiff::compare(*expected, picture, GOLDEN_TOLERANCE);
        const std::size_t pixels = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
        if (diff.sameSize && diff.differing * 1000000 <= pixels * GOLDEN_SPARE_PER_MILLION) {
            return "; matches " + s.golden + (options.record ? ", kept" : "");
        }
        // The three pictures side by side in the output folder: what was drawn, the golden, where they differ.
        const fs::path copy = options.outDir / (s.name + "-golden.png");
        const fs::path diffPath = options.outDir / (s.name + "-diff.png");
        std::optional<fs::path> failedWrite;
        if (goldenBytes.empty()) goldenBytes = readFile(*real);
        failedWrite = pictureFiles.submitBytes(std::move(goldenBytes), copy);
        auto actual = std::make_shared<const tk::Bitmap>(picture);
        auto drawDiff = [expected, actual, diffPath]() noexcept {
            try {
                return render::writePng(render::ImageDiff::picture(*expected, *actual, GOLDEN_TOLERANCE), diffPath);
            } catch (...) {
                return false;  // out of memory
            }
        };
        if (auto f = pictureFiles.submitJob(drawDiff, diffPath); f && !failedWrite) failedWrite = std::move(f);
        if (failedWrite) throw OutputError("cannot write " + failedWrite->string());
        result.steps.back().pictures.push_back(copy);
        result.steps.back().pictures.push_back(diffPath);
        std::ostringstream why;
        if (!diff.sameSize) {
            why << "the screen is " << picture.width << " x " << picture.height << ", the golden " << s.golden << " "
                << expected->width << " x " << expected->height;
        } else {
            why << "differs from the golden " << s.golden << ": " << diff.differing << " pixels differ by more than "
                << GOLDEN_TOLERANCE << " (worst " << diff.worst << ")";
        }
        why << "; see " << copy.filename().string() << " and " << diffPath.filename().string();
        change.goldenCopy = copy;
        change.diff = diffPath;
        change.why = why.str();
        result.goldens.push_back(change);
        if (options.record) return "; golden to record: " + golden.string() + " (" + why.str() + ")";
        failure = why.str();
        return {};
    }

    // The goldens --record found missing or different, once every picture file is complete.
    void recordGoldens(std::ostream& out) {
        if (!options.record) return;
        std::string failedSteps;
        for (const auto& s : result.steps) {
            if (s.failed) failedSteps += (failedSteps.empty() ? "" : ", ") + ("[" + std::to_string(s.index) + "] " + s.kind);
        }
        const bool complete = result.status == RunStatus::Ok && failedSteps.empty() && result.stepsRun == result.stepsTotal;
        std::size_t pending = pendingTrees.size();
        for (const auto& g : result.goldens) pending += g.state == GoldenChange::State::Recorded ? 0 : 1;
        if (pending == 0) return;
        if (!complete) {
            const std::string why = failedSteps.empty() ? "the run did not finish" : "steps " + failedSteps + " failed";
            for (auto& g : result.goldens) g.state = GoldenChange::State::NotRecorded;
            result.recorded.push_back("goldens not recorded: " + why + ", so " + std::to_string(pending) +
                (pending == 1 ? " golden that differs is" : " goldens that differ are") + " left as they were");
        } else {
            for (auto& g : result.goldens) {
                std::error_code ec;
                fs::create_directories(g.goldenFile.parent_path(), ec);
                if (!ec) fs::copy_file(g.actual, g.goldenFile, fs::copy_options::overwrite_existing, ec);
                if (ec) throw OutputError("cannot write " + g.goldenFile.string() + ": " + ec.message());
                g.state = GoldenChange::State::Recorded;
                result.recorded.push_back("golden recorded: " + g.goldenFile.string());
            }
            for (const auto& [file, text] : pendingTrees) {
                makeFolderOf(file);
                writeFile(file, text);
                result.recorded.push_back("golden recorded: " + file.string());
            }
        }
        for (const auto& line : result.recorded) out << line << "\n";
    }

    std::string runDump(const DumpStep& d) {
        settle();
        const fs::path path = options.outDir / (d.name + ".json");
        writeFile(path, ViewTreeDump::text(ViewTreeDump::windows(windows())));
        result.dumps.push_back(path);
        std::string line = "dump " + path.string();
        if (!d.golden.empty()) line += treeGolden(d);
        return line;
    }

    // Compares the screen's layout with a golden view tree; what the step line adds. --record keeps
    // a tree that is missing or differs for the run's end, as it does pictures.
    std::string treeGolden(const DumpStep& d) {
        // As for pictures, no symbolic link may lead the golden out of the scenario's folder.
        const std::optional<fs::path> real = render::resolveInside(scenario.baseDir, d.golden);
        if (!real) {
            throw StepError("golden", "the golden " + d.golden + " leads outside the scenario's folder " +
                scenario.baseDir.string() + " through a symbolic link");
        }
        const fs::path golden = scenario.baseDir / d.golden;
        const Json tree = ViewTreeGolden::capture(windows());
        if (options.recordMissingGoldens && !exists(*real)) {
            makeFolderOf(*real);
            writeFile(*real, ViewTreeDump::text(tree));
            return "; golden recorded: " + golden.string();
        }
        std::string why;
        Json expected;
        try {
            expected = JsonReader::parse(JsonReader::readFile(*real));
        } catch (const JsonError& e) {
            why = "no golden view tree " + golden.string() + " can be read (" + e.what() + ")";
        }
        if (why.empty()) {
            std::vector<std::string> differences;
            try {
                differences = ViewTreeGolden::compare(expected, tree, d.tolerance);
            } catch (const std::invalid_argument& e) {
                why = "the golden view tree " + d.golden + " is not one (" + e.what() + ")";
            }
            if (why.empty() && differences.empty()) return "; matches " + d.golden + (options.record ? ", kept" : "");
            if (why.empty()) {
                // The tree as it is now, in the golden's form, beside the dump, to compare line by line.
                const fs::path now = options.outDir / (d.name + "-tree.json");
                writeFile(now, ViewTreeDump::text(tree));
                why = "the layout differs from the golden " + d.golden + ": ";
                for (std::size_t k = 0; k < differences.size(); ++k) why += (k ? "; " : "") + differences[k];
                why += "; see " + now.filename().string();
            }
        }
        if (options.record) {
            pendingTrees.push_back({*real, ViewTreeDump::text(tree)});
            return "; golden to record: " + golden.string() + " (" + why + ")";
        }
        failure = why + " (write it with --record)";
        return {};
    }

    static bool exists(const fs::path& path) {
        std::error_code ec;
        return fs::exists(path, ec);
    }
    static void makeFolderOf(const fs::path& file) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec) throw OutputError("cannot write " + file.string() + ": " + ec.message());
    }

    // Looks the screen over for layout faults; the findings go under the step's line, and with
    // `fail` they fail the step. What the step line adds.
    std::string layoutCheck(double minTapDp, bool fail) {
        LayoutCheck::Options o;
        o.minTapPx = static_cast<float>(minTapDp * env().context().displayMetrics().density);
        const auto findings = LayoutCheck::run(windows(), o);
        if (findings.empty()) return "; layout: nothing found";
        StepOutcome& step = result.steps.back();
        for (const auto& f : findings) step.warnings.push_back(f.message);
        const std::string count = std::to_string(findings.size()) + " layout finding" + (findings.size() == 1 ? "" : "s");
        if (fail) {
            failure = count + ": " + findings.front().message + (findings.size() > 1 ? "; ..." : "");
            return {};
        }
        return "; " + count;
    }

    std::string runCheck(const CheckStep& c) {
        settle();
        return "check layout" + layoutCheck(c.minTapSize.value_or(options.minTapSize), c.fail);
    }

    // The outcome of an expectation: empty when it held, else what was wrong.
    std::string check(const ExpectStep& e) {
        ViewFinder finder(windows());
        const auto& t = e.target;
        switch (e.kind) {
            case ExpectStep::Kind::Shown:
            case ExpectStep::Kind::NotShown: {
                bool shown = false;
                if (t.index) {
                    auto m = finder.select(t);
                    shown = m && m->shown;
                } else {
                    for (const auto& m : finder.findAll(t)) shown = shown || m.shown;
                }
                if (e.kind == ExpectStep::Kind::Shown) {
                    if (shown) return {};
                    return (finder.findAll(t).empty() ? "no view matches" : "not shown") + TargetHints::explain(windows(), t);
                }
                if (!shown) return {};
                for (const auto& m : finder.findAll(t)) {
                    if (m.shown) return "shown: " + ViewFinder::describe(m) + ViewFinder::describePlace(m.place);
                }
                return "shown";
            }
            case ExpectStep::Kind::Text: {
                auto m = finder.select(t);
                if (!m) return "no view matches" + TargetHints::explain(windows(), t);
                auto* text = dynamic_cast<tk::TextView*>(m->view);
                if (!text) return "a " + m->view->typeName() + " has no text";
                if (text->text() == e.equals) return {};
                return "the text is " + format(Json(text->text()));
            }
            case ExpectStep::Kind::Calls: {
                std::vector<Json> lines;
                for (const auto& text : host->transcript().readBack(callsFrom, host->transcript().size())) {
                    lines.push_back(Json::parse(text));
                }
                const std::size_t firstLine = callsFrom;
                callsFrom = host->transcript().size();
                std::size_t at = 0;
                for (const auto& entry : e.calls) {
                    const std::size_t from = at;
                    while (at < lines.size() && !lineHas(lines[at], entry)) ++at;
                    if (at == lines.size()) {
                        return "no line " + format(entry) + " in order since the previous calls expectation" +
                            CallsDiagnosis::explain(entry, lines, from, firstLine);
                    }
                    ++at;
                }
                return {};
            }
        }
        return {};
    }

    std::string runExpect(const ExpectStep& e, const Json& source) {
        const std::string problem = check(e);
        std::string line = "expect " + format(source);
        if (problem.empty()) return line + ": ok";
        failure = problem;
        return line;
    }

    std::string runStep(const ScenarioStep& step) {
        const StepAction& a = step.action;
        if (auto* c = std::get_if<CallStep>(&a)) return runCall(*c);
        if (auto* h = std::get_if<HostStep>(&a)) {
            host->applyFixture(h->change);
            settle();
            return "host";
        }
        if (auto* t = std::get_if<TapStep>(&a)) return runTap(*t);
        if (auto* t = std::get_if<TouchStep>(&a)) return runTouch(*t);
        if (auto* s = std::get_if<SwipeStep>(&a)) return runSwipe(*s);
        if (auto* v = std::get_if<AdvanceStep>(&a)) {
            advance(v->ms);
            settle();
            return "advance " + std::to_string(v->ms) + " ms";
        }
        if (auto* s = std::get_if<ScreenshotStep>(&a)) return runScreenshot(*s);
        if (auto* d = std::get_if<DumpStep>(&a)) return runDump(*d);
        if (auto* c = std::get_if<CheckStep>(&a)) return runCheck(*c);
        return runExpect(std::get<ExpectStep>(a), step.source.at("expect"));
    }

    // Finishes step i's outcome: its escaped errors against its expectError, its line printed.
    void closeStep(std::size_t i, std::string line, std::size_t firstLine, std::ostream& out) {
        const ScenarioStep& step = scenario.steps[i];
        Transcript& transcript = host->transcript();
        StepOutcome& o = result.steps.back();
        // What escaped the module during the step is on the same line, so nothing goes unseen.
        std::string escaped;
        for (std::size_t l = firstLine; l < transcript.size(); ++l) {
            const Json& recorded = transcript.at(l);
            auto err = recorded.find("error");
            if (err == recorded.end()) continue;
            const std::string what = "error in " + recorded.at("call").get<std::string>() + ": " + err->get<std::string>();
            escaped += (escaped.empty() ? "" : "; ") + what;
        }
        if (!escaped.empty()) line += "; " + escaped;
        if (failure.empty() && !escaped.empty() && !step.expectError) failure = "an error escaped the module";
        if (failure.empty() && escaped.empty() && step.expectError) failure = "expected an error to escape, none did";
        if (!escaped.empty() && step.expectError && failure.empty()) line += " (expected)";
        if (!failure.empty()) {
            line += ": FAILED, " + failure;
            o.failed = true;
            o.failure = failure;
            ++result.expectationsFailed;
            if (result.status == RunStatus::Ok) result.status = RunStatus::ExpectationFailed;
        }
        if (step.note) line += "  # " + *step.note;
        o.line = line;
        o.firstLine = firstLine;
        o.lineCount = transcript.size() - firstLine;
        out << "[" << i << "] " << line << "\n";
        for (const auto& w : o.warnings) out << "    " << w << "\n";
    }

    // Plays step `i`; false when it stopped the scenario (a step that cannot run, a target that
    // is not on the screen).
    bool playOne(std::size_t i, std::ostream& out) {
        const ScenarioStep& step = scenario.steps[i];
        const int index = static_cast<int>(i);
        if (std::string unknown = unknownOperation(i); !unknown.empty()) {
            result.status = RunStatus::ScenarioInvalid;
            result.error = unknown;
            return false;
        }
        currentKind = step.kind;
        failure.clear();
        Transcript& transcript = host->transcript();
        transcript.release(transcript.size());
        // The step's lines begin with its marker.
        const std::size_t firstLine = transcript.size();
        host->beginStep(index, step.kind);
        StepOutcome o;
        o.index = index;
        o.kind = step.kind;
        result.steps.push_back(o);
        std::string line;
        bool stop = false;
        try {
            line = runStep(step);
        } catch (const StepError& e) {
            const std::string key = JsonError::member(JsonError::element("steps", i), e.key());
            result.status = RunStatus::ScenarioInvalid;
            result.error = scenario.fileName + ": " + key + ": " + e.what();
            result.steps.pop_back();
            out << "[" << i << "] " << step.kind << ": " << e.what() << "\n";
            return false;
        } catch (const TargetMissing& e) {
            // The screen is not as the scenario expects: this step fails and nothing after it runs.
            line = step.kind + " " + format(step.source.at(step.kind));
            failure = e.what() + failurePicture(i);
            result.error = scenario.fileName + ": " + JsonError::element("steps", i) + "." + step.kind + ": " + e.what();
            stop = true;
        }
        ++result.stepsRun;
        if (checks(step)) ++result.checksRun;
        closeStep(i, line, firstLine, out);
        return !stop;
    }

    // Whether the step checks something (rather than only acting or writing), for the last line.
    bool checks(const ScenarioStep& step) const {
        if (std::holds_alternative<ExpectStep>(step.action) || std::holds_alternative<CheckStep>(step.action)) return true;
        if (auto* s = std::get_if<ScreenshotStep>(&step.action)) {
            return (!s->golden.empty() && !options.record) || options.checkLayout != RunOptions::LayoutChecks::Off;
        }
        if (auto* d = std::get_if<DumpStep>(&step.action)) return !d->golden.empty() && !options.record;
        return false;
    }

    // A call of an operation the module does not have is a mistake in the file: an invalid
    // scenario. Only this project's module tells its operations; another is not checked.
    std::string unknownOperation(std::size_t i) const {
        auto* real = dynamic_cast<opsui::Module*>(module.get());
        auto* call = std::get_if<CallStep>(&scenario.steps[i].action);
        if (real == nullptr || call == nullptr || real->registry().contains(call->name)) return {};
        return scenario.fileName + ": " + JsonError::element("steps", i) + ".call: " +
            NameSuggestion::unknown("operation", call->name, real->registry().names());
    }

    // The game is played in landscape: a portrait display is drawn with its longer side across.
    void notePortrait(const Fixture& fixture) {
        const DeviceSpec d = fixture.device.value_or(DeviceSpec{});
        if (d.height <= d.width) return;
        std::ostringstream note;
        note << "the device " << d.width << " x " << d.height << " is portrait; the game runs in landscape, so the "
             << "screen is drawn " << d.height << " x " << d.width;
        result.notes.push_back(note.str());
    }

    bool started = false;
    bool stopped = false;  // a step or the program failed, or the run finished: no more steps

    bool start() {
        if (started || stopped) return started;
        try {
            std::error_code ec;
            fs::create_directories(options.outDir, ec);
            if (ec) throw OutputError("cannot make " + options.outDir.string() + ": " + ec.message());
            // The fixture is copied only to give it the run's device: a fuzzer makes a host for
            // every input.
            const Fixture& given = options.fixture ? *options.fixture : scenario.fixture;
            std::optional<Fixture> withDevice;
            if (options.device) {
                withDevice = given;
                withDevice->device = options.device;
            }
            const Fixture& fixture = withDevice ? *withDevice : given;
            host = std::make_unique<SimHost>(fixture, options.sim);
            if (options.writeTranscript) result.transcriptFile = transcriptFile();
            if (options.writeTranscript && !host->transcript().streamTo(result.transcriptFile, [this](const Json& line) { return format(stable(line)); })) {
                throw OutputError("cannot write " + result.transcriptFile.string());
            }
            const ModuleLoader& load = options.loadModule ? options.loadModule : defaultModuleLoader();
            module = load(*host);
            host->setModule(module.get());
            touch = std::make_unique<TouchDriver>(windows());
            result.notes = options.notes;
            notePortrait(fixture);
            started = true;
            // Every call the file holds is checked before any step runs, so a bad file runs nothing.
            for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
                if (std::string unknown = unknownOperation(i); !unknown.empty()) {
                    result.status = RunStatus::ScenarioInvalid;
                    result.error = unknown;
                    stopped = true;
                    break;
                }
            }
        } catch (const std::exception& e) {
            result.status = RunStatus::ProgramFailed;
            result.error = e.what();
            stopped = true;
        }
        return started && !stopped;
    }

    bool playStep(std::ostream& out) {
        const auto next = static_cast<std::size_t>(result.stepsRun);
        if (!started || stopped || next >= scenario.steps.size()) return false;
        try {
            if (playOne(next, out)) return true;
        } catch (const OutputError& e) {
            result.status = RunStatus::ProgramFailed;
            result.error = e.what();
        } catch (const std::exception& e) {
            result.status = RunStatus::ProgramFailed;
            result.error = scenario.fileName + ": step " + std::to_string(result.stepsRun) + ": " + e.what();
        }
        stopped = true;
        return false;
    }

    RunResult finish(std::ostream& out) {
        result.stepsTotal = static_cast<int>(scenario.steps.size());
        if (const auto failed = pictureFiles.wait(); failed && result.status != RunStatus::ProgramFailed) {
            result.status = RunStatus::ProgramFailed;
            result.error = "cannot write " + failed->string();
        }
        if (host && !host->transcript().closeStream() && result.status != RunStatus::ProgramFailed) {
            result.status = RunStatus::ProgramFailed;
            result.error = "cannot write " + result.transcriptFile.string();
        }
        if (result.status == RunStatus::Ok && result.expectationsFailed > 0) result.status = RunStatus::ExpectationFailed;
        try {
            recordGoldens(out);
        } catch (const OutputError& e) {
            result.status = RunStatus::ProgramFailed;
            result.error = e.what();
        }
        writeReports(scenario, options, result);
        out << summaryLine(result) << "\n";
        out << lastLine(result) << "\n";
        // The module's views hold the host's context: the module goes first.
        if (host) host->setModule(nullptr);
        module.reset();
        touch.reset();
        started = false;
        stopped = true;
        return result;
    }

    RunResult run(std::ostream& out) {
        const bool ready = start();
        for (const auto& note : result.notes) out << "note: " << note << "\n";
        if (ready) {
            while (playStep(out)) {
            }
        }
        return finish(out);
    }

    void requireStarted() const {
        if (!started) throw std::logic_error("the run has not started or has finished");
    }
};

ScenarioRunner::ScenarioRunner(const Scenario& scenario, RunOptions options)
    : impl_(std::make_unique<Impl>(scenario, std::move(options))) {}

ScenarioRunner::~ScenarioRunner() = default;

RunResult ScenarioRunner::run(std::ostream& out) { return impl_->run(out); }
bool ScenarioRunner::start() { return impl_->start(); }
bool ScenarioRunner::playStep(std::ostream& out) { return impl_->playStep(out); }
RunResult ScenarioRunner::finish(std::ostream& out) { return impl_->finish(out); }
const RunResult& ScenarioRunner::result() const { return impl_->result; }

SimHost& ScenarioRunner::host() {
    impl_->requireStarted();
    return *impl_->host;
}

opsui::host::NamedFunctions& ScenarioRunner::module() {
    impl_->requireStarted();
    return *impl_->module;
}

Json ScenarioRunner::transcriptLine(std::size_t index) {
    impl_->requireStarted();
    return impl_->transcriptLine(index);
}

std::string ScenarioRunner::transcriptText() {
    impl_->requireStarted();
    return impl_->writtenTranscript();
}

std::string RunResult::transcriptText() const { return transcriptFile.empty() ? std::string() : readFile(transcriptFile); }

RunResult ScenarioRunner::runFile(const fs::path& scenarioFile, RunOptions options, std::ostream& out, std::ostream& err) {
    RunResult result;
    Scenario scenario;
    try {
        scenario = loadScenarioFile(scenarioFile);
    } catch (const ScenarioError& e) {
        result.status = RunStatus::ScenarioInvalid;
        result.error = e.what();
        err << e.what() << "\n";
        // CI still gets its JUnit file: one error naming what is wrong with the file.
        scenario.name = scenarioFile.stem().string();
        scenario.fileName = scenarioFile.string();
        RunOptions junitOnly;
        junitOnly.junitFile = options.junitFile;
        writeReports(scenario, junitOnly, result);
        if (result.status == RunStatus::ProgramFailed) err << result.error << "\n";
        return result;
    }
    if (options.outDir.empty()) options.outDir = fs::path("out") / scenario.name;
    ScenarioRunner runner(scenario, std::move(options));
    result = runner.run(out);
    if (!result.error.empty()) err << result.error << "\n";
    return result;
}

std::string lastLine(const RunResult& result) {
    std::string out = std::to_string(result.stepsRun) + " steps, " + std::to_string(result.expectationsFailed) +
        " expectations failed (of " + std::to_string(result.checksRun) + " checked";
    std::string names;
    for (const auto& s : result.steps) {
        if (s.failed) names += (names.empty() ? "" : ", ") + ("[" + std::to_string(s.index) + "] " + s.kind);
    }
    if (!names.empty()) out += "; failed: " + names;
    return out + ")";
}

std::string summaryLine(const RunResult& result) {
    const int failed = result.expectationsFailed;
    const int notRun = std::max(0, result.stepsTotal - result.stepsRun);
    std::string out = "summary: " + std::to_string(result.stepsTotal) + " steps, " +
        std::to_string(result.stepsRun - failed) + " passed, " + std::to_string(failed) + " failed, " +
        std::to_string(notRun) + " not run";
    std::string names;
    for (const auto& s : result.steps) {
        if (s.failed) names += (names.empty() ? "" : ", ") + ("[" + std::to_string(s.index) + "] " + s.kind);
    }
    if (!names.empty()) out += " (failed: " + names + ")";
    if (result.status == RunStatus::ScenarioInvalid) out += "; the scenario is invalid";
    if (result.status == RunStatus::ProgramFailed) out += "; the program failed";
    return out;
}

}  // namespace sim
