#pragma once
// Screens for the entry tests: each route call appends its name to a shared call list, and a
// chosen operation throws.

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "module/routes/ActivitiesPanelRoutes.h"
#include "module/routes/BankCardRoutes.h"
#include "module/routes/GiftDialogRoutes.h"
#include "module/routes/ResultRoutes.h"
#include "toolkit/FrameLayout.h"

namespace opsui::test {

class RecordingScreens final : public ActivitiesPanelRoutes, public BankCardRoutes, public GiftDialogRoutes,
                               public ResultRoutes {
public:
    std::vector<std::string> calls;
    std::set<std::string> failing;  // operations that throw after recording their call
    tk::ViewPtr giftContent;         // what sendGiftInitUI gives

    void initMainLayout(tk::Context*, const host::Text&) override { record("initMainLayout"); }
    void loadActivityViewAndData(tk::Context*, const host::Text&) override { record("loadActivityViewAndData"); }
    void dataBindToActivitiesPanelLuck() override { record("dataBindToActivitiesPanelLuck"); }
    void closeActivityPanel() override { record("closeActivityPanel"); }
    void onPanelDestory() override { record("onPanelDestory"); }

    tk::ViewPtr initBankCardView(tk::Context*, const host::Text&) override {
        record("initBankCardView");
        return nullptr;
    }
    void loadBankCardAndData(tk::Context*, const host::Text&) override { record("loadBankCardAndData"); }
    void dataBindToBankCard() override { record("dataBindToBankCard"); }
    void closeVopelBandCard() override { record("closeVopelBandCard"); }
    void destoryBankCardView() override { record("destoryBankCardView"); }
    tk::ViewPtr initBankCardTopItem(tk::Context*, int, tk::ViewPtr, host::ResponseActInfoModelPtr, int) override {
        return nullptr;
    }
    tk::ViewPtr bankCardItemUI(tk::Context*, int, tk::ViewPtr, host::HostList<host::FlowModel>, int) override {
        return nullptr;
    }
    void bankCardScrollLeft(host::TextOrNumber, std::shared_ptr<host::EdgeListener>, tk::ViewPtr) override {}
    void bankCardScrollRight(int, host::TextOrNumber, std::shared_ptr<host::EdgeListener>, tk::ViewPtr) override {}
    void reportBankCardTableShow() override {}
    void getBankingCardTypePic(const host::Text&, const tk::ViewPtr&, const host::Text&) override {}
    void OnBuySuccessCallBack(tk::Context*, const host::Text&) override { record("OnBuySuccessCallBack"); }

    tk::ViewPtr sendGiftInitUI(tk::Context*, const host::Text&) override {
        record("sendGiftInitUI");
        return giftContent;
    }
    void eachSendGiftAnimation(const host::HostList<host::PrizeModel>&, const host::HostList<host::PrizeModel>&) override {
        record("eachSendGiftAnimation");
    }
    void destroyVopelSendGift() override { record("destroyVopelSendGift"); }

    void onReceive(const host::Text& funcType, const host::ResponseModelPtr&, const host::Text& result, tk::Context*,
        const host::Text& resourceDir) override {
        record("onReceive " + funcType.value_or("-") + " " + result.value_or("-") + " " + resourceDir.value_or("-"));
    }

private:
    void record(const std::string& name) {
        calls.push_back(name);
        if (failing.count(name)) throw std::runtime_error(name + " failed");
    }
};

}  // namespace opsui::test
