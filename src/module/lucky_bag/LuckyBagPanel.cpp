#include "module/lucky_bag/LuckyBagPanel.h"

#include "module/ScreenContext.h"
#include "module/base/HostMade.h"
#include "module/base/ModuleError.h"
#include "module/events/StatisticsEvents.h"
#include "module/ids/ViewIds.h"
#include "module/lucky_bag/LuckyBagPanelTable.h"
#include "module/scaling/Scaling.h"
#include "toolkit/Dialog.h"

namespace opsui {

namespace {

using tk::RelativeRule::ALIGN_BOTTOM, tk::RelativeRule::CENTER_HORIZONTAL;

const char* const PANEL_LOG_TAG = "eachPanel";
const char* const ITEM_FUNCTION = "vopelEachItem";

}  // namespace

LuckyBagPanel::LuckyBagPanel(ScreenContext& ctx)
    : ctx_(&ctx), cards_(std::make_shared<LuckyBagCards>(ctx, shared_)), builder_(ctx, shared_.dir), binder_(ctx, views_) {}

LuckyBagPanel::~LuckyBagPanel() {
    // The window manager may still hold the dialog; its buttons must not reach a panel that is gone.
    if (views_.closeButton) views_.closeButton->setOnClickListener(nullptr);
}

tk::ViewPtr LuckyBagPanel::eachPanelInitUI(tk::Context* context, const host::Text& dir) {
    if (!views_.root && context && dir) {
        shared_.context = context;
        shared_.dir = dir;
        build(*context);
    }
    return views_.root;
}

void LuckyBagPanel::build(tk::Context& context) {
    const Scaling& s = ctx_->scaling();
    auto m = [&s](double n) { return static_cast<float>(s.marginLeftTen(n)); };
    builder_.build(luckyBagPanelTable(), context, views_);
    views_.backdrop->setOnClickListener([](tk::View&) {});

    views_.goodsList = hostMade(ctx_->host().views().makeHorizontalListView(context), "HorizontalListView");
    views_.goodsList->setPadding(m(LUCKY_BAG_LIST_SIDE_PADDING), 0, m(LUCKY_BAG_LIST_SIDE_PADDING), 0);
    views_.goodsList->setDividerWidth(m(LUCKY_BAG_LIST_DIVIDER));
    tk::LayoutParams listParams = s.getRelaLayoutParams(LUCKY_BAG_LIST_WIDTH, LUCKY_BAG_LIST_HEIGHT);
    listParams.addRule(ALIGN_BOTTOM, eachPanelBgLayoutID);
    listParams.addRule(CENTER_HORIZONTAL);
    listParams.margins.bottom = m(LUCKY_BAG_LIST_BOTTOM);
    views_.frame->addView(views_.goodsList, LUCKY_BAG_LIST_INDEX, listParams);
    adapter_ = hostMade(ctx_->host().views().makeHomeAdapter(&context, ITEM_FUNCTION), "HomeAdapter");
    views_.goodsList->setAdapter(adapter_);

    views_.closeButton->setOnClickListener([this](tk::View&) { closeTapped(); });
}

void LuckyBagPanel::closeTapped() {
    const std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().eachPanelDialog;
    if (!dialog || !dialog->isShowing()) return;
    if (ctx_->events().luckyBagClosed(shared_.currentRecord)) {
        ctx_->host().logger().d(PANEL_LOG_TAG, "福袋面板的关闭上报结束");
    }
    dialog->dismiss();
}

void LuckyBagPanel::setEachPanelData(const host::ResponseActInfoModelPtr& record) {
    if (!views_.root) throw ModuleError("setEachPanelData: the lucky-bag panel is not built");
    host::HostList<host::GoodsModel> goods;
    if (record) {
        shared_.currentRecord = record;
        goods = binder_.setEachPanelData(record);
    }
    adapter_->setData(goods);
}

void LuckyBagPanel::destroyVopelEachPanel() {
    // Dropped while still showing, the dialog would stay on screen with nobody left to dismiss
    // it, taking every touch from the game: it is dismissed first.
    std::shared_ptr<tk::Dialog>& dialog = ctx_->dialogs().eachPanelDialog;
    if (dialog && dialog->isShowing()) dialog->dismiss();
    dialog.reset();
    // The tip dialog's own release, which the activities panel's destroy runs next, frees its views.
    shared_.tipLayout.reset();

    builder_.release(luckyBagPanelTable(), views_, [this] {
        cards_->releaseCards();
        if (views_.goodsList) {
            // The empty adapter lets the old one and its cards go.
            views_.goodsList->setAdapter(ctx_->host().views().makeHomeAdapter(nullptr, ITEM_FUNCTION));
        }
        views_.goodsList.reset();
        adapter_.reset();
    });
    shared_.context = nullptr;
}

}  // namespace opsui
