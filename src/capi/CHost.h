#pragma once
// The host as a C host gives it: every host service the module uses, each passed on to the
// host's table of functions as an operation name and its arguments as JSON (the simulator's
// transcript form), with the host's store read as JSON and kept as records between its versions.
// Pictures, text helpers and the host's own views are served inside the library.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "capi/CModuleCalls.h"
#include "hostviews/HostViews.h"
#include "capi/ViewHandles.h"
#include "hostapi/Host.h"
#include "opsui/opsui.h"
#include "sim/RecordJson.h"
#include "sim/SimEnvironment.h"
#include "sim/SimUtilities.h"

namespace capi {

class CHost final : public opsui::host::Host,
                    public opsui::host::ActiveDataController,
                    public opsui::host::ModuleLoadFileProxy,
                    public opsui::host::Config,
                    public opsui::host::DataAllRequest,
                    public opsui::host::TivoranPay,
                    public opsui::host::TivoranManager,
                    public opsui::host::TivoranCallBack,
                    public opsui::host::ActiveDialogUtil,
                    public opsui::host::ReportUtil,
                    public opsui::host::LogReportUtil,
                    public opsui::host::Logger,
                    public opsui::host::GeneralUtils,
                    public opsui::host::ImageUtil {
public:
    /// `env` and `views` must outlive the host; `calls` runs a module function by name.
    CHost(const opsui_host& table, sim::SimEnvironment& env, ViewHandles& views, CModuleCalls::Calls calls);

    /// Tells the host something outside any one service: ("console", [line]) or ("error",
    /// [message, operation]).
    void log(const std::string& operation, const sim::Json& args) const;
    /// The host's schedule function, when the time of the next queued work has changed.
    void tellSchedule();

    // Host
    opsui::host::ActiveDataController& activeDataController() override { return *this; }
    opsui::host::DataAllRequest& dataAllRequest() override { return *this; }
    opsui::host::TivoranManager& tivoranManager() override { return *this; }
    opsui::host::TivoranCallBack& tivoranCallBack() override { return *this; }
    opsui::host::TivoranPay& tivoranPay() override { return *this; }
    opsui::host::ModuleLoadFileProxy& moduleLoadFileProxy() override { return *this; }
    opsui::host::ActiveDialogUtil& activeDialogUtil() override { return *this; }
    opsui::host::ReportUtil& reportUtil() override { return *this; }
    opsui::host::LogReportUtil& logReportUtil() override { return *this; }
    opsui::host::Logger& logger() override { return *this; }
    opsui::host::GeneralUtils& generalUtils() override { return *this; }
    opsui::host::ImageUtil& imageUtil() override { return *this; }
    opsui::host::ViewGradientUtils& viewGradientUtils() override { return utilities_; }
    opsui::host::JsonUtilTools& jsonUtilTools() override { return utilities_; }
    opsui::host::CommonUtil& commonUtil() override { return utilities_; }
    opsui::host::Config& config() override { return *this; }
    opsui::host::HostViewFactory& views() override { return viewFactory_; }
    std::shared_ptr<opsui::host::HandlerUtil> makeHandlerUtil(const std::string& functionName) override;

    // ActiveDataController
    opsui::host::DataMapPtr dataMap() const override;
    opsui::host::TextList sdk_act_id() const override;
    opsui::host::TextList sdk_ads_id() const override;
    opsui::host::InitModeModelPtr initMode() const override;
    opsui::host::OnlineMsgInfoModelPtr onlineMsgInfoDataContainer() const override;
    void setPlayerOnlineMsgInfoToFile() override;
    void changeStateOfRedPointToNumber() override;
    opsui::host::Text isClickable(const std::string& key) const override;
    void setIsClickable(const std::string& key, opsui::host::Text value) override;
    opsui::host::Text temp() const override { return temp_; }
    void setTemp(opsui::host::Text value) override;
    void setButtonClickable() override;

    // ModuleLoadFileProxy
    opsui::host::Text main_act_switch() const override { return switchValue("main_act_switch"); }
    opsui::host::Text lucky_act_switch() const override { return switchValue("lucky_act_switch"); }
    opsui::host::Text fukubukuro_switch() const override { return switchValue("fukubukuro_switch"); }

    // Config
    bool PAY_TYPE() const override { return payType_; }
    void setPAY_TYPE(bool value) override;

    // DataAllRequest, TivoranPay
    void getActListFromNetwork() override;
    void GPM_PAY(const opsui::host::Text& goodsId, const opsui::host::Text& goodsName, const opsui::host::Text& actionId,
        const opsui::host::Text& count, const opsui::host::Text& currency) override;
    void AmsGpmUionAct(const opsui::host::Text& goodsId, const opsui::host::Text& goodsName,
        const opsui::host::Text& actionId, const opsui::host::Text& count) override;
    void AttendAct(const opsui::host::Text& actId, const opsui::host::Text& flowId, const opsui::host::Text& actStyle,
        const opsui::host::Text& extra) override;
    void setCurrentActInfo(const opsui::host::ResponseActInfoModelPtr& record) override;
    void korvaPay(const opsui::host::ResponseModelPtr& record, tk::Context* context) override;

    // TivoranManager, TivoranCallBack, ActiveDialogUtil
    void addTimerClearMemTask(int delayMs) override;
    void updateHostClassMethod() override;
    void actJumpTwo(const opsui::host::Text& text) override;
    void gotoMailDic() override;
    void gotoDiamondDic() override;
    void actMainClose() override;
    void actMainIconOpen() override;
    void showTipsDialog(tk::Context* context, const opsui::host::Text& text) override;
    void stopLoading() override;

    // ReportUtil, LogReportUtil, Logger
    void sdkReport(const opsui::host::Text& text, int type, int result) override;
    void errorReport(const opsui::host::Text& text, int code) override;
    void errorReport(const opsui::host::Text& text, const opsui::host::Text& code) override;
    void writeUserLog(const opsui::host::Text& text, int kind) override;
    void staticReport(const opsui::host::Text& moduleCode, const opsui::host::Text& channelId,
        const opsui::host::Text& actionCode, const opsui::host::Text& infoId, const opsui::host::Text& jumpKind,
        const opsui::host::Text& jumpAddress, const opsui::host::Text& reserved7, const opsui::host::Text& reserved8,
        const opsui::host::Text& goodsId, const opsui::host::Text& goodsCount, const opsui::host::Text& price,
        const opsui::host::Text& currencyType, double actStyle, double numericGoodsId) override;
    void d(const opsui::host::Text& tag, const opsui::host::Text& text) override;
    void debug(const opsui::host::Text& text) override;
    void info(const opsui::host::Text& text) override;
    void warning(const opsui::host::Text& text) override;
    void error(const opsui::host::Text& text) override;

    // GeneralUtils, ImageUtil
    void displayImage(const opsui::host::Text& address, const tk::ViewPtr& imageView,
        const opsui::host::Text& fallbackFile, std::optional<int> fallbackDrawable,
        const opsui::host::Text& mode) override;
    void clearMemoryCache() override;
    tk::BitmapPtr safeDecodeStream(const std::string& path, int width, int height) override;

private:
    using Service = void (*)(void*, const char*, const char*);
    void send(Service service, const char* operation, const sim::Json& args) const;
    /// Reads the host's store again when its version has moved on (or was never read).
    void refresh() const;
    opsui::host::Text switchValue(const char* name) const;

    opsui_host table_;
    sim::SimEnvironment* env_;
    ViewHandles* handles_;
    CModuleCalls moduleCalls_;
    hostviews::HostViews viewFactory_;
    sim::SimUtilities utilities_;

    // The host's store as last read; the records are the module's to change until the next version.
    mutable std::optional<std::uint64_t> version_;
    mutable opsui::host::DataMapPtr dataMap_;
    mutable opsui::host::TextList sdkActId_;
    mutable opsui::host::TextList sdkAdsId_;
    mutable opsui::host::InitModeModelPtr initMode_;
    mutable opsui::host::OnlineMsgInfoModelPtr online_;

    std::map<std::string, opsui::host::Text> clickable_;
    opsui::host::Text temp_;
    bool payType_ = false;
    std::int64_t scheduled_ = -1;
};

}  // namespace capi
