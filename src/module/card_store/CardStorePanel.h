#pragma once
// The wealth-card store: one full-screen view over the game's content with a tab per card, the
// selected card's summary on the left and its daily rewards on the right. Reads its cards from
// the host, builds once (kept until destroyed), opens, binds fresh data keeping the selected
// card, pages its tabs five at a time, selects a tab, closes and releases itself, and sends its
// events and the texts the game is told. The buy button, the rules strip and the claim buttons
// hand their taps to the store's actions. Sizes are design pixels. The context must outlive it;
// user-interface thread only.

#include <memory>

#include "hostapi/HandlerUtil.h"
#include "module/card_store/CardReader.h"
#include "module/card_store/CardStoreActions.h"
#include "module/card_store/CardTabItems.h"
#include "module/card_store/RewardColumns.h"
#include "module/card_store/SelectedCardBinder.h"
#include "module/card_store/CardStorePanelViews.h"
#include "module/routes/BankCardRoutes.h"
#include "module/views/ViewBuilder.h"

namespace opsui {

class ScreenContext;

class CardStorePanel final : public BankCardRoutes {
public:
    explicit CardStorePanel(ScreenContext& screen);
    ~CardStorePanel() override;

    tk::ViewPtr initBankCardView(tk::Context* context, const host::Text& resourceDir) override;
    void loadBankCardAndData(tk::Context* context, const host::Text& resourceDir) override;
    /// Puts the built store over the game's content and sends the opening event; needs a context
    /// when the store is built (ModuleError without one).
    void showBankCardDialog(tk::Context* context);
    /// Binds the card list of the store state: the first display, or a refresh that keeps the
    /// selected card and its tab page.
    void setBankCardViewData();
    void dataBindToBankCard() override;
    void closeVopelBandCard() override;
    void destoryBankCardView() override;

    tk::ViewPtr initBankCardTopItem(tk::Context* context, int position, tk::ViewPtr convertView,
        host::ResponseActInfoModelPtr card, int selectPosition) override;
    tk::ViewPtr bankCardItemUI(tk::Context* context, int position, tk::ViewPtr convertView,
        host::HostList<host::FlowModel> rewardGroup, int selectPosition) override;
    void bankCardScrollLeft(host::TextOrNumber scrollX, std::shared_ptr<host::EdgeListener> edgeListener,
        tk::ViewPtr listView) override;
    void bankCardScrollRight(int itemCount, host::TextOrNumber scrollX,
        std::shared_ptr<host::EdgeListener> edgeListener, tk::ViewPtr listView) override;
    void reportBankCardTableShow() override;
    void getBankingCardTypePic(const host::Text& typeId, const tk::ViewPtr& imageView,
        const host::Text& resourceDir) override;
    void OnBuySuccessCallBack(tk::Context* context, const host::Text& resourceDir) override {
        actions_.OnBuySuccessCallBack(context, resourceDir);
    }

    // Taps.
    /// The tab at `position` is selected (the tab list's item click).
    void onTabClick(int position);
    /// The close button: the same as closeVopelBandCard.
    void onCloseClick() { closeVopelBandCard(); }
    void onPreviousPageClick();
    void onNextPageClick();
    /// The buy button, for the selected card.
    void onBuyClick();
    /// The rules strip, for the selected card.
    void onRulesClick();
    /// A claim button: the column's rewards and the slot tapped (0 upper, 1 lower).
    void onClaimClick(const RewardGroup& group, int slot);

    // The parts, for the store's actions and for tests.
    const CardStorePanelViews& views() const { return views_; }
    const CardTabItems& tabItems() const { return tabs_; }
    const RewardColumns& rewardColumns() const { return columns_; }
    const SelectedCardBinder& selectedCard() const { return binder_; }
    CardStoreActions& actions() { return actions_; }
    bool isAttached() const { return views_.root && views_.root->parent() != nullptr; }

private:
    void onClick(tk::View& view);
    void sendMessage();
    void showArrows(bool previous, bool next);
    void selectCardRedPoint(const host::ResponseActInfoModelPtr& card);
    void destroyPrompts();

    void buildViews(tk::Context& context);
    void addHostViews(tk::Context& context);
    void releaseGrid();
    void releaseTabList();

    ScreenContext* screen_;
    ViewBuilder builder_;
    CardReader reader_;
    CardStorePanelViews views_;
    CardTabItems tabs_;
    RewardColumns columns_;
    SelectedCardBinder binder_;
    CardStoreActions actions_;
    std::shared_ptr<host::HandlerUtil> handler_;
};

}  // namespace opsui
