#include "capi/CHost.h"

#include <exception>

#include "hostapi/HandlerUtil.h"
#include "hostapi/ReportContants.h"
#include "sim/Fixture.h"
#include "sim/HostArgs.h"
#include "sim/JsonReader.h"
#include "toolkit/ImageView.h"

namespace capi {

using namespace opsui::host;
using sim::Json;
using sim::textArg;

namespace {

Json reportCode(int code) { return sim::constantArg(code, ReportContants::nameOf(code)); }

// The host handler of one module function: each message is the host's to deliver later.
class CHandlerUtil final : public HandlerUtil {
public:
    CHandlerUtil(const opsui_host& table, std::string function) : table_(&table), function_(std::move(function)) {}
    void sendMessage() override {
        if (table_->send_message) table_->send_message(table_->user, function_.c_str());
    }

private:
    const opsui_host* table_;
    std::string function_;
};

}  // namespace

CHost::CHost(const opsui_host& table, sim::SimEnvironment& env, ViewHandles& views, CModuleCalls::Calls calls)
    : table_(table), env_(&env), handles_(&views), moduleCalls_(std::move(calls)), viewFactory_(moduleCalls_, env.looper()) {}

void CHost::send(Service service, const char* operation, const Json& args) const {
    if (!service) return;
    // Texts from the network may hold broken UTF-8; the host gets them mended, never an error.
    const std::string text = args.dump(-1, ' ', false, Json::error_handler_t::replace);
    service(table_.user, operation, text.c_str());
}

void CHost::log(const std::string& operation, const Json& args) const { send(table_.log, operation.c_str(), args); }

void CHost::tellSchedule() {
    if (!table_.schedule) return;
    const std::int64_t due = env_->looper().nextTaskTime();
    if (due == scheduled_) return;
    scheduled_ = due;
    table_.schedule(table_.user, due);
}

std::shared_ptr<HandlerUtil> CHost::makeHandlerUtil(const std::string& functionName) {
    return std::make_shared<CHandlerUtil>(table_, functionName);
}

// The host's store --------------------------------------------------------------------------------

void CHost::refresh() const {
    const std::uint64_t version = table_.data_version ? table_.data_version(table_.user) : 0;
    if (version_ && *version_ == version) return;
    version_ = version;
    const char* text = table_.read_data ? table_.read_data(table_.user, "host") : nullptr;
    sim::HostPatch patch;
    try {
        if (text) patch = sim::parseHostPatch(sim::JsonReader::parse(text), "host");
    } catch (const std::exception& e) {
        // A store that does not read keeps the one read before; the host learns why.
        log("error", Json::array({e.what(), "read_data"}));
        return;
    }
    dataMap_ = patch.dataMap.value_or(nullptr);
    sdkActId_ = patch.sdk_act_id.value_or(std::nullopt);
    sdkAdsId_ = patch.sdk_ads_id.value_or(std::nullopt);
    initMode_ = patch.initMode.value_or(nullptr);
    online_ = patch.onlineMsgInfo.value_or(nullptr);
}

DataMapPtr CHost::dataMap() const {
    refresh();
    return dataMap_;
}
TextList CHost::sdk_act_id() const {
    refresh();
    return sdkActId_;
}
TextList CHost::sdk_ads_id() const {
    refresh();
    return sdkAdsId_;
}
InitModeModelPtr CHost::initMode() const {
    refresh();
    return initMode_;
}
OnlineMsgInfoModelPtr CHost::onlineMsgInfoDataContainer() const {
    refresh();
    return online_;
}

Text CHost::switchValue(const char* name) const {
    const char* text = table_.read_data ? table_.read_data(table_.user, name) : nullptr;
    if (!text) return std::nullopt;
    try {
        Json value = sim::JsonReader::parse(text);
        if (value.is_string()) return value.get<std::string>();
        if (!value.is_null()) throw sim::JsonError(name, "expected a text or null");
    } catch (const std::exception& e) {
        log("error", Json::array({e.what(), "read_data"}));
    }
    return std::nullopt;
}

void CHost::setPlayerOnlineMsgInfoToFile() {
    // The host keeps the online state in its own store, which the module has just changed: it
    // gets the record as the module left it, to store.
    send(table_.notify, "ActiveDataController.setPlayerOnlineMsgInfoToFile",
        Json::array({online_ ? sim::recordToJson(*online_) : Json(nullptr)}));
}
void CHost::changeStateOfRedPointToNumber() {
    send(table_.notify, "ActiveDataController.changeStateOfRedPointToNumber", Json::array());
}
Text CHost::isClickable(const std::string& key) const {
    auto it = clickable_.find(key);
    return it == clickable_.end() ? std::nullopt : it->second;
}
void CHost::setIsClickable(const std::string& key, Text value) {
    send(table_.notify, "ActiveDataController.isClickable", Json::array({key, textArg(value)}));
    clickable_[key] = std::move(value);
}
void CHost::setTemp(Text value) {
    send(table_.notify, "ActiveDataController.temp", Json::array({textArg(value)}));
    temp_ = std::move(value);
}
void CHost::setButtonClickable() {
    send(table_.notify, "ActiveDataController.setButtonClickable", Json::array());
    if (temp_) clickable_[*temp_] = Text(std::string(1, '0'));
}
void CHost::setPAY_TYPE(bool value) {
    send(table_.notify, "Config.PAY_TYPE", Json::array({value}));
    payType_ = value;
}

// Requests and pay --------------------------------------------------------------------------------

void CHost::getActListFromNetwork() { send(table_.request, "DataAllRequest.getActListFromNetwork", Json::array()); }
void CHost::GPM_PAY(const Text& goodsId, const Text& goodsName, const Text& actionId, const Text& count, const Text& currency) {
    send(table_.request, "DataAllRequest.GPM_PAY",
        Json::array({textArg(goodsId), textArg(goodsName), textArg(actionId), textArg(count), textArg(currency)}));
}
void CHost::AmsGpmUionAct(const Text& goodsId, const Text& goodsName, const Text& actionId, const Text& count) {
    send(table_.request, "DataAllRequest.AmsGpmUionAct",
        Json::array({textArg(goodsId), textArg(goodsName), textArg(actionId), textArg(count)}));
}
void CHost::AttendAct(const Text& actId, const Text& flowId, const Text& actStyle, const Text& extra) {
    send(table_.request, "DataAllRequest.AttendAct",
        Json::array({textArg(actId), textArg(flowId), textArg(actStyle), textArg(extra)}));
}
void CHost::setCurrentActInfo(const ResponseActInfoModelPtr& record) {
    send(table_.request, "DataAllRequest.setCurrentActInfo", Json::array({sim::recordArg(record)}));
}
void CHost::korvaPay(const ResponseModelPtr& record, tk::Context* context) {
    send(table_.request, "TivoranPay.korvaPay", Json::array({sim::recordArg(record), sim::contextArg(context)}));
}

// Notifications ------------------------------------------------------------------------------------

void CHost::addTimerClearMemTask(int delayMs) {
    send(table_.notify, "TivoranManager.addTimerClearMemTask", Json::array({delayMs}));
}
void CHost::updateHostClassMethod() { send(table_.notify, "TivoranManager.updateHostClassMethod", Json::array()); }
void CHost::actJumpTwo(const Text& text) { send(table_.notify, "TivoranCallBack.actJumpTwo", Json::array({textArg(text)})); }
void CHost::gotoMailDic() { send(table_.notify, "TivoranCallBack.gotoMailDic", Json::array()); }
void CHost::gotoDiamondDic() { send(table_.notify, "TivoranCallBack.gotoDiamondDic", Json::array()); }
void CHost::actMainClose() { send(table_.notify, "TivoranCallBack.actMainClose", Json::array()); }
void CHost::actMainIconOpen() { send(table_.notify, "TivoranCallBack.actMainIconOpen", Json::array()); }
void CHost::showTipsDialog(tk::Context* context, const Text& text) {
    send(table_.notify, "ActiveDialogUtil.showTipsDialog", Json::array({sim::contextArg(context), textArg(text)}));
}
void CHost::stopLoading() { send(table_.notify, "ActiveDialogUtil.stopLoading", Json::array()); }

// Reporters and logging ------------------------------------------------------------------------------

void CHost::sdkReport(const Text& text, int type, int result) {
    send(table_.report, "ReportUtil.sdkReport", Json::array({textArg(text), reportCode(type), reportCode(result)}));
}
void CHost::errorReport(const Text& text, int code) {
    send(table_.report, "ReportUtil.errorReport", Json::array({textArg(text), reportCode(code)}));
}
void CHost::errorReport(const Text& text, const Text& code) {
    send(table_.report, "ReportUtil.errorReport", Json::array({textArg(text), textArg(code)}));
}
void CHost::writeUserLog(const Text& text, int kind) {
    send(table_.report, "ReportUtil.writeUserLog",
        Json::array({textArg(text), sim::constantArg(kind, kind == ReportUtil::TYPE_STRING ? "TYPE_STRING" : nullptr)}));
}
void CHost::staticReport(const Text& moduleCode, const Text& channelId, const Text& actionCode, const Text& infoId,
    const Text& jumpKind, const Text& jumpAddress, const Text& reserved7, const Text& reserved8, const Text& goodsId,
    const Text& goodsCount, const Text& price, const Text& currencyType, double actStyle, double numericGoodsId) {
    send(table_.report, "LogReportUtil.staticReport",
        Json::array({textArg(moduleCode), textArg(channelId), textArg(actionCode), textArg(infoId), textArg(jumpKind),
            textArg(jumpAddress), textArg(reserved7), textArg(reserved8), textArg(goodsId), textArg(goodsCount),
            textArg(price), textArg(currencyType), sim::numberArg(actStyle), sim::numberArg(numericGoodsId)}));
}
void CHost::d(const Text& tag, const Text& text) { send(table_.log, "Logger.d", Json::array({textArg(tag), textArg(text)})); }
void CHost::debug(const Text& text) { send(table_.log, "Logger.debug", Json::array({textArg(text)})); }
void CHost::info(const Text& text) { send(table_.log, "Logger.info", Json::array({textArg(text)})); }
void CHost::warning(const Text& text) { send(table_.log, "Logger.warning", Json::array({textArg(text)})); }
void CHost::error(const Text& text) { send(table_.log, "Logger.error", Json::array({textArg(text)})); }

// Pictures ------------------------------------------------------------------------------------------------

void CHost::displayImage(const Text& address, const tk::ViewPtr& imageView, const Text& fallbackFile,
    std::optional<int> fallbackDrawable, const Text& mode) {
    // The fallback shows at once, from the resource directory or the package; the picture at the
    // address is the host's to load and hand over with opsui_set_image.
    if (auto image = std::dynamic_pointer_cast<tk::ImageView>(imageView)) {
        if (tk::BitmapPtr file = fallbackFile ? safeDecodeStream(*fallbackFile, -1, -1) : nullptr) {
            image->setImageBitmap(file);
        } else if (fallbackDrawable) {
            image->setImageDrawable(env_->resources().getDrawable(*fallbackDrawable));
        }
    }
    if (!table_.load_image) return;
    const Json args = Json::array({textArg(address), sim::viewArg(imageView), textArg(fallbackFile),
        fallbackDrawable ? Json(*fallbackDrawable) : Json(nullptr), textArg(mode)});
    const std::string text = args.dump(-1, ' ', false, Json::error_handler_t::replace);
    table_.load_image(table_.user, "GeneralUtils.displayImage", handles_->handleOf(imageView), text.c_str());
}
void CHost::clearMemoryCache() {
    if (table_.load_image) table_.load_image(table_.user, "GeneralUtils.clearMemoryCache", 0, "[]");
}
tk::BitmapPtr CHost::safeDecodeStream(const std::string& path, int /*width*/, int /*height*/) {
    return env_->bitmapCache()->decodeFile(path);
}

}  // namespace capi
