#pragma once
// The lucky-bag panel: the purchase page of a lucky-bag activity, which the notice page shows in
// the dialog `eachPanelDialog`. A banner with the title and the activity's dates, a horizontal
// list with one card per bag on sale (LuckyBagCards), a footer line and a close button, over a
// clear backdrop that takes the taps outside the frame. Built once, bound before each showing
// and on every notice bind while its dialog exists, released by the activities panel's destroy.
// Sizes are design pixels. The context must outlive it.

#include <memory>

#include "module/lucky_bag/LuckyBagCards.h"
#include "module/lucky_bag/LuckyBagPanelViews.h"
#include "module/lucky_bag/LuckyBagShared.h"
#include "module/routes/LuckyBagPanelRoutes.h"
#include "module/lucky_bag/LuckyBagPanelBinder.h"
#include "module/views/ViewBuilder.h"

namespace opsui {

class ScreenContext;

class LuckyBagPanel final : public LuckyBagPanelRoutes {
public:
    explicit LuckyBagPanel(ScreenContext& ctx);
    ~LuckyBagPanel() override;

    tk::ViewPtr eachPanelInitUI(tk::Context* context, const host::Text& dir) override;
    void setEachPanelData(const host::ResponseActInfoModelPtr& record) override;
    void destroyVopelEachPanel() override;
    /// What a tap on the close button does.
    void closeTapped();

    /// The cards, which the host's list adapter asks for by name.
    const std::shared_ptr<LuckyBagCards>& cards() const { return cards_; }
    const LuckyBagShared& shared() const { return shared_; }

    // The views, for tests.
    const LuckyBagPanelViews& views() const { return views_; }
    const std::shared_ptr<tk::RelativeLayout>& root() const { return views_.root; }
    const std::shared_ptr<tk::RelativeLayout>& frame() const { return views_.frame; }
    const std::shared_ptr<tk::ImageButton>& backdrop() const { return views_.backdrop; }
    const std::shared_ptr<tk::Button>& closeButton() const { return views_.closeButton; }
    const std::shared_ptr<tk::TextView>& title() const { return views_.title; }
    const std::shared_ptr<tk::TextView>& timeLine() const { return views_.timeLine; }
    const std::shared_ptr<host::HorizontalListView>& goodsList() const { return views_.goodsList; }
    const std::shared_ptr<host::HomeAdapter>& adapter() const { return adapter_; }

private:
    void build(tk::Context& context);

    ScreenContext* ctx_;
    LuckyBagShared shared_;
    std::shared_ptr<LuckyBagCards> cards_;
    ViewBuilder builder_;
    LuckyBagPanelViews views_;
    LuckyBagPanelBinder binder_;
    std::shared_ptr<host::HomeAdapter> adapter_;
};

}  // namespace opsui
