#pragma once
// The simulated host SDK: every host service the module uses, backed by a fixture, answering
// requests on the virtual clock and recording every call into the host in a transcript. Tell it
// the loaded module with setModule before anything can call back by name. Single-threaded.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "hostapi/Host.h"
#include "hostapi/NamedFunctions.h"
#include "hostviews/HostViews.h"
#include "sim/Fixture.h"
#include "sim/SimDataController.h"
#include "sim/SimEnvironment.h"
#include "sim/SimHandlerUtil.h"
#include "sim/SimImages.h"
#include "sim/SimReporters.h"
#include "sim/SimRequests.h"
#include "sim/SimUtilities.h"
#include "sim/SimModuleCalls.h"
#include "sim/Transcript.h"

namespace sim {

class SimHost final : public opsui::host::Host {
public:
    /// Throws std::runtime_error when the environment cannot be made (resource directory).
    explicit SimHost(const Fixture& fixture, SimOptions options = {});
    ~SimHost() override;
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    /// The module that the host calls by name (entry operations, answers, handler messages).
    /// Not owned; it must outlive every later looper step.
    void setModule(opsui::host::NamedFunctions* module) { module_ = module; }
    opsui::host::NamedFunctions* module() const { return module_; }

    SimEnvironment& environment() { return *env_; }
    Transcript& transcript() { return transcript_; }
    const Transcript& transcript() const { return transcript_; }
    SimDataController& dataController() { return data_; }
    SimRequests& requests() { return requests_; }
    SimImages& images() { return images_; }

    /// What the module's console sink should write through: each line goes to the transcript.
    std::function<void(const std::string&)> consoleHook();
    /// A step marker; the lines that follow belong to step `index`.
    void beginStep(int index, const std::string& kind) { transcript_.beginStep(index, kind); }
    /// Calls a module operation by name. An error escaping it is recorded (with the operation's
    /// name) and gives nullopt; so does a call made before setModule.
    std::optional<opsui::host::Value> callModule(const std::string& name, std::vector<opsui::host::Value> args);
    /// A scenario's host step: host members, switches, resources, device, images and delay
    /// replace those given; its answers go ahead of those held, so from now on they are taken first.
    void applyFixture(const Fixture& patch);
    /// Records a call into the host (used by the services).
    void record(std::string_view name, Json args);
    /// The same with the args made by `makeArgs`, only when the transcript wants the line.
    template <class MakeArgs>
        requires std::is_invocable_r_v<Json, MakeArgs&>
    void record(std::string_view name, MakeArgs&& makeArgs) {
        transcript_.hostCall(name, std::forward<MakeArgs>(makeArgs));
    }

    // Queries for tests and the simulator.
    /// The args of every call of "Class.operation", in order.
    std::vector<Json> calls(const std::string& name) const;
    /// The fourteen values of the last statistics event, or nullopt when none was sent.
    std::optional<Json> lastStatisticsEvent() const;
    /// The texts of the host's tips box, in the order shown (absent texts as null).
    std::vector<Json> tipsShown() const;
    /// The toasts that came on screen, as the window manager keeps them.
    const std::vector<tk::WindowManager::ToastRecord>& toastsShown() const;
    std::string transcriptText() const { return transcript_.text(); }

    // opsui::host::Host
    opsui::host::ActiveDataController& activeDataController() override { return data_; }
    opsui::host::DataAllRequest& dataAllRequest() override { return requests_; }
    opsui::host::TivoranManager& tivoranManager() override { return reporters_; }
    opsui::host::TivoranCallBack& tivoranCallBack() override { return reporters_; }
    opsui::host::TivoranPay& tivoranPay() override { return requests_; }
    opsui::host::ModuleLoadFileProxy& moduleLoadFileProxy() override { return data_; }
    opsui::host::ActiveDialogUtil& activeDialogUtil() override { return reporters_; }
    opsui::host::ReportUtil& reportUtil() override { return reporters_; }
    opsui::host::LogReportUtil& logReportUtil() override { return reporters_; }
    opsui::host::Logger& logger() override { return reporters_; }
    opsui::host::GeneralUtils& generalUtils() override { return images_; }
    opsui::host::ImageUtil& imageUtil() override { return images_; }
    opsui::host::ViewGradientUtils& viewGradientUtils() override { return utilities_; }
    opsui::host::JsonUtilTools& jsonUtilTools() override { return utilities_; }
    opsui::host::CommonUtil& commonUtil() override { return utilities_; }
    opsui::host::Config& config() override { return data_; }
    opsui::host::HostViewFactory& views() override { return views_; }
    std::shared_ptr<opsui::host::HandlerUtil> makeHandlerUtil(const std::string& functionName) override;

private:
    std::unique_ptr<SimEnvironment> env_;
    Transcript transcript_;
    SimDataController data_;
    SimRequests requests_;
    SimReporters reporters_;
    SimImages images_;
    SimUtilities utilities_;
    SimModuleCalls moduleCalls_;
    hostviews::HostViews views_;
    opsui::host::NamedFunctions* module_ = nullptr;
};

}  // namespace sim
