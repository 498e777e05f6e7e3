/*
 * Turns each call on the host's reporting, logging and game-callback interfaces into a transcript
 * entry: a dotted "Class.method" name plus a callable that builds the argument array. The
 * arguments sit in the array in parameter order, converted by the helpers of HostArgs. The
 * callables capture the parameters by reference, so they are valid only while the recording method
 * runs. One method also acts: addTimerClearMemTask posts a delayed call into the module on the
 * environment's looper, and that task outlives the method that posted it.
 */
#include "sim/SimReporters.h"

#include "sim/HostArgs.h"
#include "sim/SimHost.h"

namespace sim {

using namespace opsui::host;

namespace {

// The number travels together with the name that nameOf finds for it, so the type and the result
// of a report are converted by the same table.
Json reportCode(int code) { return constantArg(code, ReportContants::nameOf(code)); }

// TYPE_STRING is the one kind given a name here; any other number is passed with a null name.
Json userLogKind(int kind) { return constantArg(kind, kind == ReportUtil::TYPE_STRING ? "TYPE_STRING" : nullptr); }

}  // namespace

void SimReporters::sdkReport(const Text& text, int type, int result) {
    host_->record("ReportUtil.sdkReport", [&] {
        return Json::array({textArg(text), reportCode(type), reportCode(result)});
    });
}

void SimReporters::errorReport(const Text& text, int code) {
    host_->record("ReportUtil.errorReport", [&] { return Json::array({textArg(text), reportCode(code)}); });
}

// Both overloads record under the same name, so in the transcript they differ just in how the
// second argument was converted: a code there, a text here.
void SimReporters::errorReport(const Text& text, const Text& code) {
    host_->record("ReportUtil.errorReport", [&] { return Json::array({textArg(text), textArg(code)}); });
}

void SimReporters::writeUserLog(const Text& text, int kind) {
    host_->record("ReportUtil.writeUserLog", [&] { return Json::array({textArg(text), userLogKind(kind)}); });
}

void SimReporters::staticReport(const Text& moduleCode, const Text& channelId, const Text& actionCode,
    const Text& infoId, const Text& jumpKind, const Text& jumpAddress, const Text& reserved7, const Text& reserved8,
    const Text& goodsId, const Text& goodsCount, const Text& price, const Text& currencyType, double actStyle,
    double numericGoodsId) {
    // Fourteen entries in the order of the parameters: twelve texts, then actStyle and
    // numericGoodsId as numbers. Anything that reads the arguments by position depends on this
    // order.
    host_->record("LogReportUtil.staticReport", [&] {
        return Json::array(
            {textArg(moduleCode), textArg(channelId), textArg(actionCode), textArg(infoId), textArg(jumpKind),
                textArg(jumpAddress), textArg(reserved7), textArg(reserved8), textArg(goodsId), textArg(goodsCount),
                textArg(price), textArg(currencyType), numberArg(actStyle), numberArg(numericGoodsId)});
    });
}

void SimReporters::d(const Text& tag, const Text& text) {
    host_->record("Logger.d", [&] { return Json::array({textArg(tag), textArg(text)}); });
}

void SimReporters::debug(const Text& text) {
    host_->record("Logger.debug", [&] { return Json::array({textArg(text)}); });
}

void SimReporters::info(const Text& text) {
    host_->record("Logger.info", [&] { return Json::array({textArg(text)}); });
}

void SimReporters::warning(const Text& text) {
    host_->record("Logger.warning", [&] { return Json::array({textArg(text)}); });
}

void SimReporters::error(const Text& text) {
    host_->record("Logger.error", [&] { return Json::array({textArg(text)}); });
}

void SimReporters::addTimerClearMemTask(int delayMs) {
    host_->record("TivoranManager.addTimerClearMemTask", [&] { return Json::array({delayMs}); });
    // The task copies the host pointer instead of capturing this, so it needs the host, not this
    // object, when it runs.
    SimHost* host = host_;
    // The call is recorded now and the module is called later: with delayMs 5000, onDestory is
    // posted for 5000 ms ahead. Each call posts a task of its own, and an earlier one is not
    // cancelled.
    host_->environment().looper().postDelayed([host] { host->callModule("onDestory", {}); }, delayMs);
}

void SimReporters::updateHostClassMethod() {
    host_->record("TivoranManager.updateHostClassMethod", [&] { return Json::array(); });
}

void SimReporters::actJumpTwo(const Text& text) {
    host_->record("TivoranCallBack.actJumpTwo", [&] { return Json::array({textArg(text)}); });
}

void SimReporters::gotoMailDic() {
    host_->record("TivoranCallBack.gotoMailDic", [&] { return Json::array(); });
}

void SimReporters::gotoDiamondDic() {
    host_->record("TivoranCallBack.gotoDiamondDic", [&] { return Json::array(); });
}

void SimReporters::actMainClose() {
    host_->record("TivoranCallBack.actMainClose", [&] { return Json::array(); });
}

void SimReporters::actMainIconOpen() {
    host_->record("TivoranCallBack.actMainIconOpen", [&] { return Json::array(); });
}

void SimReporters::showTipsDialog(tk::Context* context, const Text& text) {
    host_->record("ActiveDialogUtil.showTipsDialog", [&] { return Json::array({contextArg(context), textArg(text)}); });
}

void SimReporters::stopLoading() {
    host_->record("ActiveDialogUtil.stopLoading", [&] { return Json::array(); });
}

// Out of line: an inline constructor makes every including file instantiate the destructors of
// the members (and the class's own, through its virtual table).
SimReporters::SimReporters(SimHost& host) : host_(&host) {}

}  // namespace sim
