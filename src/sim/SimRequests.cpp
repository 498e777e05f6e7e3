/*
 * Plays the server's part for the module's requests. A request method records its call, then
 * answer() looks for a scripted reply and posts it on the looper, and deliver() later passes it to
 * the module by a named call. Recording comes first, so the request precedes its delivery in the
 * transcript. The scripted list is shared by all requests, and its order decides which reply is
 * taken.
 */
#include "sim/SimRequests.h"

#include "sim/HostArgs.h"
#include "sim/SimHost.h"

namespace sim {

using namespace opsui::host;

void SimRequests::addAnswers(const std::vector<Answer>& answers) {
    for (const auto& a : answers) answers_.push_back({a, false});
}

void SimRequests::addAnswersFirst(const std::vector<Answer>& answers) {
    // Gathered first and inserted as one block, since inserting one by one at the front would
    // reverse them: with C held, adding A and B gives A, B, C.
    std::vector<Scripted> ahead;
    for (const auto& a : answers) ahead.push_back({a, false});
    answers_.insert(answers_.begin(), ahead.begin(), ahead.end());
}

void SimRequests::getActListFromNetwork() {
    host_->record("DataAllRequest.getActListFromNetwork", [&] { return Json::array(); });
    answer("getActListFromNetwork");
}

void SimRequests::GPM_PAY(
    const Text& goodsId, const Text& goodsName, const Text& actionId, const Text& count, const Text& currency) {
    host_->record("DataAllRequest.GPM_PAY", [&] {
        return Json::array(
            {textArg(goodsId), textArg(goodsName), textArg(actionId), textArg(count), textArg(currency)});
    });
    answer("GPM_PAY");
}

void SimRequests::AmsGpmUionAct(const Text& goodsId, const Text& goodsName, const Text& actionId, const Text& count) {
    host_->record("DataAllRequest.AmsGpmUionAct", [&] {
        return Json::array({textArg(goodsId), textArg(goodsName), textArg(actionId), textArg(count)});
    });
    answer("AmsGpmUionAct");
}

void SimRequests::AttendAct(const Text& actId, const Text& flowId, const Text& actStyle, const Text& extra) {
    host_->record("DataAllRequest.AttendAct", [&] {
        return Json::array({textArg(actId), textArg(flowId), textArg(actStyle), textArg(extra)});
    });
    answer("AttendAct");
}

// Recorded without looking for an answer, so it neither uses up a scripted reply nor counts as
// unanswered; korvaPay does the same.
void SimRequests::setCurrentActInfo(const ResponseActInfoModelPtr& record) {
    host_->record("DataAllRequest.setCurrentActInfo", [&] { return Json::array({recordArg(record)}); });
}

void SimRequests::korvaPay(const ResponseModelPtr& record, tk::Context* context) {
    host_->record("TivoranPay.korvaPay", [&] { return Json::array({recordArg(record), contextArg(context)}); });
}

void SimRequests::answer(const std::string& request) {
    for (auto& s : answers_) {
        if (s.used || s.answer.request != request) continue;
        // Marked when the request is made, not when the reply arrives, so a second request during
        // the delay takes the next match. With replies A (repeat false) and B (repeat true), three
        // requests get A, B, B.
        if (!s.answer.repeat) s.used = true;
        // A copy: later host steps may append answers and move the vector.
        Answer a = s.answer;
        // The task captures this, so the object must still exist when the looper runs it.
        host_->environment().looper().postDelayed([this, a] { deliver(a); }, a.after);
        return;
    }
    unanswered_.push_back(request);
}

void SimRequests::deliver(const Answer& a) {
    // Written before the module is called, so that whatever the module does in response follows
    // the delivery line.
    host_->transcript().deliver(a.request);
    if (a.request == "getActListFromNetwork") {
        // The fixture was checked at load, so reading it again cannot fail; each delivery gets
        // fresh records, as a real fetch would.
        if (!a.host.is_null()) host_->dataController().apply(parseHostPatch(a.host, "host"));
        // The data controller is patched before this call, so the module binds its views to the
        // new data. A null host patch leaves the data as it was and still triggers the binding.
        host_->callModule("dataBindToView", {});
        return;
    }
    // Built anew from the JSON on each delivery, so a repeated answer does not share a record with
    // an earlier one.
    auto record = recordFromJson<ResponseModel>(a.record, "record");
    host_->callModule("netWorkBroadcastReceiverBack",
        {Value(a.funcType), Value::record(record), Value(a.result), Value(&host_->environment().context()),
            Value(host_->environment().resourceDir().string())});
}

// Out of line: an inline constructor makes every including file instantiate the destructors of
// the members (and the class's own, through its virtual table).
SimRequests::SimRequests(SimHost& host) : host_(&host) {}

}  // namespace sim
