#pragma once
// What the viewer's page drives: one scenario played step by step on the simulated host. A
// scenario loaded at the start is played forwards one step at a time or to a chosen step; every
// action taken on the page is recorded as a scenario step, put after the steps played so far
// (the loaded steps not played yet stay after it) and played at once. save() writes the played
// steps as a scenario file that `opsui-sim run` plays to the same transcript. Clock steps taken
// one after another on the page become one step; a screenshot or dump made with a golden writes
// the golden when it is not there yet.
//
// Files are read and written only inside the folder given (see FolderGuard). Single-threaded:
// the server calls it under one lock.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/RecordJson.h"
#include "sim/runner/Scenario.h"
#include "sim/runner/ScenarioRunner.h"
#include "viewer/FolderGuard.h"

namespace render {
class Renderer;
}

namespace viewer {

/// An action the session refuses; nothing was recorded or played.
class SessionError : public std::runtime_error {
public:
    enum class Kind {
        Invalid,  // the request itself is malformed (a bad step, an unknown operation)
        Refused,  // it cannot be done now (no view there, nothing due, the run has stopped)
        Limit,    // past one of the session's limits
    };
    SessionError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

struct SessionOptions {
    /// The folder requests may read and write in.
    std::filesystem::path folder = ".";
    /// Where screenshot and dump steps and the transcript go; inside the folder. Empty:
    /// out/<scenario name> in the folder (out/serve without a scenario).
    std::filesystem::path outDir;
    /// Replaces the fixture's device (a saved scenario then carries it in its fixture).
    std::optional<sim::DeviceSpec> device;
    /// Null: the project's module.
    sim::ModuleLoader loadModule;
    sim::SimOptions sim;
};

class ViewerSession {
public:
    /// Most steps a session holds, and the longest advance a page may ask for in one step.
    static constexpr std::size_t MAX_STEPS = 10000;
    static constexpr std::int64_t MAX_ADVANCE_MS = 10 * 60 * 1000;
    /// Largest scenario file opened from the folder.
    static constexpr std::size_t MAX_SCENARIO_BYTES = 8 * 1024 * 1024;

    /// Starts on the default fixture with no steps. Throws PathError for a folder that is not
    /// there, SessionError when the host cannot be made.
    explicit ViewerSession(SessionOptions options);
    ~ViewerSession();
    ViewerSession(const ViewerSession&) = delete;
    ViewerSession& operator=(const ViewerSession&) = delete;

    /// A scenario file named on the command line (anywhere): its steps wait to be played.
    /// Throws sim::ScenarioError.
    void loadFile(const std::filesystem::path& path);
    /// A scenario file inside the folder, with its fixture file inside it too. Throws
    /// PathError, sim::ScenarioError.
    void openInFolder(const std::string& name);

    /// One step as a scenario writes it; recorded and played. Throws SessionError.
    sim::Json act(const sim::Json& step);
    /// A tap at a device point, as a step naming the view by id or text where that is sure.
    sim::Json tap(double x, double y);
    /// A drag from one device point to another, as a swipe in its main direction.
    sim::Json swipe(double fromX, double fromY, double toX, double toY);
    /// An expectation about the innermost view at a device point: that it is shown, or (with
    /// `text`) that the innermost text view there reads as it reads now. SessionError when no
    /// target names the view alone.
    sim::Json expectAt(double x, double y, bool text);
    /// The clock moved on to the next queued work. SessionError when none is queued.
    sim::Json advanceToNextDue();
    /// Plays the next loaded step. SessionError when none waits.
    sim::Json playNext();
    /// Plays until `count` steps are played, from the start again when fewer are wanted.
    void playTo(std::size_t count);
    /// A fresh host and module; every step waits to be played again.
    void restart();

    /// Everything the page shows: device, clock, steps with their lines and transcript lines.
    sim::Json state() const;
    /// The screen as PNG bytes, drawn from the last frame.
    const std::string& screenPng();
    /// The shown views, bottom window first and parents before children, for the page's
    /// pointer: type, id, text, bounds, drawables.
    sim::Json views() const;
    /// The view tree of every window, as a dump step writes it.
    sim::Json dump() const;
    /// The operations a call step may name, with their parameters; "supplied" marks the ones
    /// the runner fills (context, resource directory).
    static sim::Json operations();
    /// The played steps as scenario file text, its fixture and golden pictures as seen from
    /// `savedAt` (paths are written relative to it). A screenshot keeps its golden only where the
    /// golden lies in the new file's folder, and not on another device than the fixture's, as the
    /// goldens show the fixture's screen.
    std::string scenarioText(const std::filesystem::path& savedAt) const;
    /// Writes scenarioText() to `name` in the folder. Throws PathError. Returns the path.
    std::filesystem::path save(const std::string& name, bool overwrite);

    const FolderGuard& folder() const { return guard_; }
    const std::string& scenarioName() const { return scenario_.name; }
    std::size_t playedCount() const { return played_; }
    std::size_t stepCount() const { return scenario_.steps.size(); }
    /// The transcript so far, as transcript.jsonl holds it.
    std::string transcript();

private:
    struct StepRecord {
        std::string line;
        std::vector<sim::Json> transcript;
        bool recorded = false;  // taken on the page, not loaded
        bool failed = false;
    };

    void load(const sim::Json& json, const std::string& fileName, const std::filesystem::path& baseDir);
    void requireRunning() const;
    void checkStep(const sim::ScenarioStep& step) const;
    sim::Json playOne();
    /// Folds a just played advance into the recorded advance before it, replaying the run.
    bool mergeAdvance();
    sim::Json stepJson(std::size_t index) const;
    sim::Json fixtureFor(const std::filesystem::path& savedAt) const;
    sim::Json savedStep(const sim::Json& source, const std::filesystem::path& savedAt) const;

    SessionOptions options_;
    FolderGuard guard_;
    sim::Scenario scenario_;
    /// The scenario's "fixture" as written (a path or an object), null when it had none, and
    /// the folder a path is relative to.
    sim::Json fixtureSource_;
    std::filesystem::path fixtureBase_;
    std::unique_ptr<sim::ScenarioRunner> runner_;
    std::vector<StepRecord> records_;  // one per step of scenario_
    std::size_t played_ = 0;
    std::uint64_t version_ = 0;  // counts changes of the screen
    std::uint64_t pngVersion_ = ~std::uint64_t{0};
    std::string png_;
    std::unique_ptr<render::Renderer> renderer_;
};

}  // namespace viewer
