// Out of line so that the fixture's JSON and the simulated host's code are compiled once, not in
// both test files.

#include "TransactionResultsFixture.h"

#include <algorithm>

#include "sim/RecordJson.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui::test {

// Keeps only a pointer to the context, which must therefore outlive this object.
CountingGifts::CountingGifts(tk::Context& context) : context_(&context) {}

// Hands out the same root on each call until destroyVopelSendGift drops it; the arguments play no
// part.
tk::ViewPtr CountingGifts::sendGiftInitUI(tk::Context*, const host::Text&) {
    if (!root) root = std::make_shared<tk::RelativeLayout>(*context_);
    return root;
}

// Records -1 for an absent list, to keep it apart from 0 for an empty one. The second list is
// ignored.
void CountingGifts::eachSendGiftAnimation(const host::HostList<host::PrizeModel>& get_goods,
    const host::HostList<host::PrizeModel>&) {
    shown.push_back(get_goods ? static_cast<int>(get_goods->size()) : -1);
    last = get_goods;
}

void CountingGifts::destroyVopelSendGift() { root.reset(); }

// The store is opened first because the context and the module's screens exist only once it is
// loaded. A new counter is put in on each call, so its record starts empty.
void TransactionResultsTest::openWithGifts(Json fixture) {
    openStore(std::move(fixture));
    gifts_ = std::make_shared<CountingGifts>(*ctx());
    module_->screens().giftDialog = gifts_;
}

// A null `record` is delivered as an empty value, that is, no record at all, whereas an empty JSON
// object becomes a record without members.
void TransactionResultsTest::deliver(const std::string& funcType, const Json& record, const std::string& result) {
    const host::Value mod = record.is_null()
                                ? host::Value()
                                : host::Value::record(sim::recordFromJson<host::ResponseModel>(record, "record"));
    call("netWorkBroadcastReceiverBack", {funcType, mod, result, ctx(), dir()});
}

// Turns the transcript since mark() into rows of a host call's name followed by its arguments,
// such as ["ActiveDialogUtil.showTipsDialog", text]. Calls not in `names` are skipped, and context
// arguments are left out.
std::vector<Json> TransactionResultsTest::reported() const {
    static const std::vector<std::string> names = {"ReportUtil.sdkReport", "ReportUtil.errorReport",
        "ReportUtil.writeUserLog", "ActiveDialogUtil.showTipsDialog", "TivoranPay.korvaPay",
        "DataAllRequest.getActListFromNetwork", "ActiveDataController.setButtonClickable"};
    std::vector<Json> out;
    const auto& lines = host_->transcript().lines();
    for (std::size_t i = mark_; i < lines.size(); ++i) {
        const std::string name = lines[i].value("host", "");
        if (std::find(names.begin(), names.end(), name) == names.end()) continue;
        Json row = Json::array({name});
        for (const Json& a : lines[i]["args"]) {
            if (name == "TivoranPay.korvaPay") break;  // the record itself is not compared
            if (a != "context") row.push_back(a);
        }
        out.push_back(row);
    }
    return out;
}

// Describes the outcome as one string in a fixed order: prompt, toast, gifts, reward. Prompt and
// reward count if they are showing now; toasts and gifts count if there are more than before, and
// then the latest is given.
std::string TransactionResultsTest::shown(std::size_t toastsBefore, std::size_t giftsBefore) const {
    std::string out;
    if (tipWindow() && tipWindow()->isShowing()) out += "prompt:" + tip().message()->text() + ";";
    if (host_->toastsShown().size() > toastsBefore) out += "toast:" + toast().message()->text() + ";";
    if (gifts_ && gifts_->shown.size() > giftsBefore) out += "gifts:" + std::to_string(gifts_->shown.back()) + ";";
    if (rewardWindow() && rewardWindow()->isShowing()) out += "reward:" + rewardScreen().cardName()->text() + ";";
    return out;
}

// Every row gets a newly opened store, so no row depends on the one before it.
void TransactionResultsTest::play(const std::string& funcType, const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.name) + " with origin " + r.origin);
        openWithGifts();
        origin() = r.origin;
        // Toasts are counted after the opening, so one from the opening is not taken for a result.
        // Gifts can start from 0 because openWithGifts has just made a new counter.
        const std::size_t toasts = host_->toastsShown().size();
        mark();
        deliver(funcType, r.record);
        EXPECT_EQ(reported(), r.reports);
        EXPECT_EQ(shown(toasts, 0), r.shown);
        EXPECT_EQ(origin(), r.origin) << "a result never changes the origin";
    }
}

// These builders must match the rows of reported() argument for argument, or every comparison
// fails.
Json sdk(const std::string& text, const char* result) {
    return Json::array({"ReportUtil.sdkReport", text, "INTERFACE_LOG", result});
}
Json error(const std::string& text, Json code) { return Json::array({"ReportUtil.errorReport", text, code}); }
Json userLog(const std::string& text) { return Json::array({"ReportUtil.writeUserLog", text, "TYPE_STRING"}); }
Json tips(const std::string& text) { return Json::array({"ActiveDialogUtil.showTipsDialog", text}); }
// The name stands alone because reported() drops the arguments of this call.
const Json KORVA = Json::array({"TivoranPay.korvaPay"});
const Json REFRESH = Json::array({"DataAllRequest.getActListFromNetwork"});
const Json RELEASE = Json::array({"ActiveDataController.setButtonClickable"});

// "LIB" is the message answered() fills in, and the "R" at the end of the failure texts is the
// result string delivered with the answer.
const std::string PAY_OK = "NetWorkBroadcastReceiver::SUCCESS GPM_PROP_PAY, iTvrLibMsg:LIB";
const std::string PAY_FAIL = "NetWorkBroadcastReceiver::FAIL gpm prop pay:R";
const std::string ACT_OK = "NetWorkBroadcastReceiver::Attend act success -iTvrLibMsg:LIB";
const std::string ACT_FAIL = "NetWorkBroadcastReceiver::ATTEND_ACT FAIL R";

// Members of `more` win over the two defaults, so a caller can also replace the success code "0".
Json answered(Json more) {
    Json r = {{"iTvrLibRet", "0"}, {"iTvrLibMsg", "LIB"}};
    r.update(more);
    return r;
}

}  // namespace opsui::test
