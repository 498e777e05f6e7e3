/*
 * Builds a simulated host from a fixture and stands between its services and the module. Calls
 * into the module go through callModule, including those that handler messages post on the looper;
 * calls the other way reach the services, which log them with record. The queries at the end
 * change nothing: they pick their answers out of the transcript or the window manager.
 */
#include "sim/SimHost.h"

#include <exception>

namespace sim {

using namespace opsui::host;

// The members are built in the order the header declares them, and that order matters: the
// transcript needs the environment's looper, the data controller needs the transcript, and the
// views need the module calls.
SimHost::SimHost(const Fixture& fixture, SimOptions options)
    : env_(std::make_unique<SimEnvironment>(fixture.device, fixture.resources, std::move(options))),
      transcript_(env_->looper()), data_(transcript_), requests_(*this), reporters_(*this), images_(*this),
      moduleCalls_(*this), views_(moduleCalls_, env_->looper()) {
    data_.applySwitches(fixture.switches);
    data_.apply(fixture.host);
    images_.addImages(fixture.images);
    if (fixture.imageDelayMs) images_.setDelayMs(*fixture.imageDelayMs);
    requests_.addAnswers(fixture.answers);
}

// Members go in reverse order, so the views are dropped before the environment whose context they
// may use.
SimHost::~SimHost() = default;

// The function captures this host, so it must not be called once the host is gone.
std::function<void(const std::string&)> SimHost::consoleHook() {
    return [this](const std::string& line) { transcript_.console(line); };
}

std::optional<Value> SimHost::callModule(const std::string& name, std::vector<Value> args) {
    // Checked when the call runs, so a handler message posted before setModule still works if the
    // module is set by then.
    if (!module_) {
        transcript_.error("no module is loaded", name);
        return std::nullopt;
    }
    try {
        return module_->callByName(name, std::move(args));
    } catch (const std::exception& e) {
        // Errors stop here, so one thrown in a posted call does not unwind through the looper.
        transcript_.error(e.what(), name);
    } catch (...) {
        transcript_.error("unknown error", name);
    }
    return std::nullopt;
}

void SimHost::applyFixture(const Fixture& patch) {
    if (patch.device) env_->applyDevice(*patch.device);
    data_.applySwitches(patch.switches);
    env_->applyResources(patch.resources);
    data_.apply(patch.host);
    images_.addImages(patch.images);
    // A picture load already posted keeps its old delay, but looks its picture up on arrival and
    // so shows one replaced above.
    if (patch.imageDelayMs) images_.setDelayMs(*patch.imageDelayMs);
    requests_.addAnswersFirst(patch.answers);
}

std::shared_ptr<HandlerUtil> SimHost::makeHandlerUtil(const std::string& functionName) {
    return std::make_shared<SimHandlerUtil>(*this, functionName);
}

// Out of line, as are the other members that handle Json by value: an inline body would make every
// file including this header instantiate the JSON library's moves, copies and destructors.
void SimHost::record(std::string_view name, Json args) { transcript_.hostCall(name, std::move(args)); }

std::vector<Json> SimHost::calls(const std::string& name) const { return transcript_.callsOf(name); }

std::optional<Json> SimHost::lastStatisticsEvent() const {
    auto events = calls("LogReportUtil.staticReport");
    if (events.empty()) return std::nullopt;
    return events.back();
}

std::vector<Json> SimHost::tipsShown() const {
    std::vector<Json> out;
    // The text is the second argument; a call recorded with fewer than two yields null, which
    // keeps one entry per call.
    for (const auto& args : calls("ActiveDialogUtil.showTipsDialog")) out.push_back(args.size() > 1 ? args[1] : Json());
    return out;
}

const std::vector<tk::WindowManager::ToastRecord>& SimHost::toastsShown() const {
    return env_->windowManager().toastHistory();
}

}  // namespace sim
