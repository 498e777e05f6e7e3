/*
 * Declares one object that stands behind six host interfaces, so that all their calls reach the
 * same SimHost. The methods return nothing, so a caller learns nothing about the recording from
 * them. The object's only state is the pointer to the host, which every method goes through.
 */
#pragma once
// The simulated host's reporters, logger and game bridge: each call is recorded in the
// transcript and, where a real host would act later, acted on (the memory release task).

#include "hostapi/ActiveDialogUtil.h"
#include "hostapi/LogReportUtil.h"
#include "hostapi/Logger.h"
#include "hostapi/ReportUtil.h"
#include "hostapi/TivoranCallBack.h"
#include "hostapi/TivoranManager.h"

namespace sim {

class SimHost;

// The class is final and inherits the interfaces side by side; a pointer to any one of them
// reaches the same object and therefore the same transcript.
class SimReporters final : public opsui::host::ReportUtil,
                           public opsui::host::LogReportUtil,
                           public opsui::host::Logger,
                           public opsui::host::TivoranManager,
                           public opsui::host::TivoranCallBack,
                           public opsui::host::ActiveDialogUtil {
public:
    // Keeps the address of the host without owning it, so the host has to outlive this object.
    explicit SimReporters(SimHost& host);

    void sdkReport(const opsui::host::Text& text, int type, int result) override;
    void errorReport(const opsui::host::Text& text, int code) override;
    // Overload resolution picks between an int code and a Text code; both forms must be
    // overridden, as the interface's callers may use either.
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

    /// Records the call and, after the delay, releases the module's screens (onDestory).
    void addTimerClearMemTask(int delayMs) override;
    void updateHostClassMethod() override;

    void actJumpTwo(const opsui::host::Text& text) override;
    void gotoMailDic() override;
    void gotoDiamondDic() override;
    void actMainClose() override;
    void actMainIconOpen() override;

    void showTipsDialog(tk::Context* context, const opsui::host::Text& text) override;
    void stopLoading() override;

private:
    // Not owned. A task posted by addTimerClearMemTask holds a copy of this pointer, so the host
    // must also still exist when the looper runs that task.
    SimHost* host_;
};

}  // namespace sim
