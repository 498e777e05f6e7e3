#pragma once
// The simulated host's network layer: requests are recorded and answered as the fixture scripts
// them (first unused matching answer, `repeat` keeps it, delivered `after` ms later on the virtual
// clock through the module's entry operations). An unscripted request is recorded and left
// unanswered.

#include <string>
#include <vector>

#include "hostapi/DataAllRequest.h"
#include "hostapi/TivoranPay.h"
#include "sim/Fixture.h"

namespace sim {

class SimHost;

class SimRequests final : public opsui::host::DataAllRequest, public opsui::host::TivoranPay {
public:
    explicit SimRequests(SimHost& host);

    /// Adds scripted answers after those already held (the fixture's).
    void addAnswers(const std::vector<Answer>& answers);
    /// Adds scripted answers ahead of those already held, in their order: from now on a request
    /// takes them first (a scenario's host step).
    void addAnswersFirst(const std::vector<Answer>& answers);
    /// Names of the requests that found no answer, in order.
    const std::vector<std::string>& unanswered() const { return unanswered_; }

    void getActListFromNetwork() override;
    void GPM_PAY(const opsui::host::Text& goodsId, const opsui::host::Text& goodsName, const opsui::host::Text& actionId,
        const opsui::host::Text& count, const opsui::host::Text& currency) override;
    void AmsGpmUionAct(const opsui::host::Text& goodsId, const opsui::host::Text& goodsName,
        const opsui::host::Text& actionId, const opsui::host::Text& count) override;
    void AttendAct(const opsui::host::Text& actId, const opsui::host::Text& flowId, const opsui::host::Text& actStyle,
        const opsui::host::Text& extra) override;
    void setCurrentActInfo(const opsui::host::ResponseActInfoModelPtr& record) override;

    void korvaPay(const opsui::host::ResponseModelPtr& record, tk::Context* context) override;

private:
    struct Scripted {
        Answer answer;
        bool used = false;
    };
    void answer(const std::string& request);
    void deliver(const Answer& answer);

    SimHost* host_;
    std::vector<Scripted> answers_;
    std::vector<std::string> unanswered_;
};

}  // namespace sim
