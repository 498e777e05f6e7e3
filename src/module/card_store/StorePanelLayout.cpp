#include "module/card_store/StorePanelLayout.h"

#include "module/ScreenContext.h"
#include "module/base/HostMade.h"
#include "module/ids/ViewIds.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "toolkit/Color.h"

namespace opsui {

namespace {

using namespace tk::RelativeRule;

// The panel and its placement on the design screen.
constexpr int PANEL_WIDTH = 883;
constexpr int PANEL_HEIGHT = 529;
constexpr int PANEL_TOP_SPAN = 515;
constexpr int CLOSE_SPAN = 886;
// Decode sizes of images that are wider than the views that show them.
constexpr int FRAME_IMAGE_WIDTH = 938;
constexpr int FRAME_IMAGE_HEIGHT = 551;
constexpr int STRIP_IMAGE_WIDTH = 474;
constexpr int STRIP_IMAGE_HEIGHT = 40;
constexpr int ARROW_IMAGE_WIDTH = 51;
constexpr int ARROW_SIZE = 56;
constexpr int TAB_LIST_WIDTH = 788;
constexpr int TITLE_HEIGHT = 72;
constexpr int SUMMARY_WIDTH = 293;
constexpr int SUMMARY_HEIGHT = 418;
constexpr int GIFT_WIDTH = 117;
constexpr int GIFT_HEIGHT = 90;
constexpr int GIFT_TOP = 160;
constexpr int REWARD_AREA_WIDTH = 536;
constexpr int REWARD_AREA_HEIGHT = 419;
constexpr int BUY_LABEL_WIDTH = 76;
constexpr int DIVIDER_WIDTH = 2;

constexpr const char* TEXT_COLOUR = "#ffffff";
constexpr const char* DIVIDER_COLOUR = "#a35a1a";

}  // namespace

void StorePanelLayout::build(tk::Context& context, StoreViews& v, ClickListener onClick, TabListener onTab) const {
    const ViewFactory& views = screen_->views();
    const Scaling& s = screen_->scaling();
    auto m = [&s](double n) { return static_cast<float>(s.marginLeftTen(n)); };
    auto click = [onClick](tk::View& view) { onClick(view); };

    v.root = views.RelativeLayout(context);
    v.root->setLayoutParams(s.getRelaLayoutMatchParentParams());

    v.catcher = views.ImageButton(context);
    v.catcher->setFocusable(true);
    images_->background(v.catcher, OPSUI_STORE_IMAGE(tivoran_bankcard_getbg), -1, -1);
    // Every tap outside the controls ends here, so none reaches the game.
    v.catcher->setOnClickListener([](tk::View&) {});
    v.root->addView(v.catcher, s.getRelaLayoutMatchParentParams());

    v.closeButton = views.Button(context);
    v.closeButton->setId(VopelBankCardBackID);
    images_->background(v.closeButton, OPSUI_STORE_IMAGE(tivoran_close), HOME_BACK_WIDTH, HOME_BACK_HEIGHT);
    tk::LayoutParams closeParams = s.getRelaLayoutParams(HOME_BACK_WIDTH, HOME_BACK_HEIGHT);
    closeParams.addRule(ALIGN_PARENT_TOP);
    closeParams.margins.left = static_cast<float>((s.screenWidth() - s.marginLeftTen(CLOSE_SPAN)) / 2);
    v.closeButton->setOnClickListener(click);
    v.root->addView(v.closeButton, closeParams);

    v.panel = views.RelativeLayout(context);
    tk::LayoutParams panelParams = s.getRelaLayoutParams(PANEL_WIDTH, PANEL_HEIGHT);
    panelParams.addRule(CENTER_HORIZONTAL);
    panelParams.margins.top = static_cast<float>(
        (s.screenHeight() - s.marginLeftTen(HOME_BACK_HEIGHT) - s.marginLeftTen(PANEL_TOP_SPAN)) / 2 +
        s.marginLeftTen(HOME_BACK_HEIGHT));
    v.root->addView(v.panel, panelParams);

    v.dateLine = views.TextView(context);
    images_->background(v.dateLine, OPSUI_STORE_IMAGE(tivoran_bankcard_bgbottom), FRAME_IMAGE_WIDTH, FRAME_IMAGE_HEIGHT);
    v.dateLine->setBold(true);
    v.dateLine->setGravity(tk::Gravity::CENTER);
    v.dateLine->setTextColor(tk::Color::parseColor(TEXT_COLOUR));
    v.dateLine->setTextSize(static_cast<float>(s.getTextSize(9)));
    v.dateLine->setText("");
    tk::LayoutParams dateParams = s.getRelaLayoutParams(880, 35);
    dateParams.addRule(ALIGN_PARENT_BOTTOM);
    dateParams.addRule(CENTER_HORIZONTAL);
    dateParams.margins.bottom = m(10);
    v.panel->addView(v.dateLine, dateParams);

    v.panelBackground = views.ImageView(context);
    images_->background(v.panelBackground, OPSUI_STORE_IMAGE(tivoran_bankcard_bg), FRAME_IMAGE_WIDTH, FRAME_IMAGE_HEIGHT);
    tk::LayoutParams backgroundParams = s.getRelaLayoutParams(880, 470);
    backgroundParams.addRule(ALIGN_PARENT_BOTTOM);
    backgroundParams.addRule(CENTER_HORIZONTAL);
    backgroundParams.margins.bottom = m(45);
    v.panel->addView(v.panelBackground, backgroundParams);

    v.titleBar = views.ImageView(context);
    v.titleBar->setId(VopelBankCardLayoutTitleID);
    images_->background(v.titleBar, OPSUI_STORE_IMAGE(tivoran_bankcard_titlebg), 939, 67);
    tk::LayoutParams titleParams = s.getRelaLayoutParams(PANEL_WIDTH, TITLE_HEIGHT);
    titleParams.addRule(ALIGN_PARENT_TOP);
    v.panel->addView(v.titleBar, titleParams);

    host::HostViewFactory& hostViews = screen_->host().views();
    v.tabList = hostMade(hostViews.makeTabHorizontalListView(context), "TabHorizontalListView");
    v.tabList->setId(VopelBankCardTitleListViewID);
    v.tabAdapter = hostMade(hostViews.makeHomeAdapter(&context, "initBankCardTopItem"), "HomeAdapter");
    v.tabList->setAdapter(v.tabAdapter);
    v.tabList->setUserModule(true, "bankCardScrollLeft", "bankCardScrollRight");
    v.tabList->disableTouchWithoutClick();
    v.tabList->setOnItemClickListener([onTab](tk::ListView&, tk::View&, int position, long) { onTab(position); });
    tk::LayoutParams tabParams = s.getRelaLayoutParams(TAB_LIST_WIDTH, TITLE_HEIGHT);
    tabParams.addRule(ALIGN_TOP, VopelBankCardLayoutTitleID);
    tabParams.addRule(CENTER_HORIZONTAL);
    v.panel->addView(v.tabList, tabParams);

    v.previousArrow = views.ImageView(context);
    v.previousArrow->setId(VopelBankCardFontID);
    images_->background(v.previousArrow, OPSUI_STORE_IMAGE(tivoran_bankcard_font), ARROW_IMAGE_WIDTH, ARROW_SIZE);
    v.previousArrow->setVisibility(tk::Visibility::Invisible);
    v.previousArrow->setOnClickListener(click);
    tk::LayoutParams previousParams = s.getRelaLayoutParams(ARROW_SIZE, ARROW_SIZE);
    previousParams.addRule(ALIGN_TOP, VopelBankCardLayoutTitleID);
    previousParams.addRule(ALIGN_LEFT, VopelBankCardLayoutTitleID);
    v.panel->addView(v.previousArrow, previousParams);

    v.nextArrow = views.ImageView(context);
    v.nextArrow->setId(VopelBankCardArrowID);
    images_->background(v.nextArrow, OPSUI_STORE_IMAGE(tivoran_bankcard_arrow), ARROW_IMAGE_WIDTH, ARROW_SIZE);
    v.nextArrow->setVisibility(tk::Visibility::Invisible);
    v.nextArrow->setOnClickListener(click);
    tk::LayoutParams nextParams = s.getRelaLayoutParams(ARROW_SIZE, ARROW_SIZE);
    nextParams.addRule(ALIGN_TOP, VopelBankCardLayoutTitleID);
    nextParams.addRule(ALIGN_RIGHT, VopelBankCardLayoutTitleID);
    v.panel->addView(v.nextArrow, nextParams);

    buildSummary(context, v);
    v.buyButton->setOnClickListener(click);
    buildRewards(context, v);
    v.rulesStrip->setOnClickListener(click);
}

void StorePanelLayout::buildSummary(tk::Context& context, StoreViews& v) const {
    const ViewFactory& views = screen_->views();
    const Scaling& s = screen_->scaling();
    auto m = [&s](double n) { return static_cast<float>(s.marginLeftTen(n)); };
    auto textSize = [&s](double size) { return static_cast<float>(s.getTextSize(size)); };

    v.summary = views.RelativeLayout(context);
    images_->background(v.summary, OPSUI_STORE_IMAGE(tivoran_bankcard_leftbg), SUMMARY_WIDTH, SUMMARY_HEIGHT);
    tk::LayoutParams summaryParams = s.getRelaLayoutParams(SUMMARY_WIDTH, SUMMARY_HEIGHT);
    summaryParams.addRule(ALIGN_PARENT_BOTTOM);
    summaryParams.addRule(ALIGN_PARENT_LEFT);
    summaryParams.margins.left = m(26);
    summaryParams.margins.bottom = m(48);
    v.panel->addView(v.summary, summaryParams);

    v.buyButton = views.RelativeLayout(context);
    v.buyButton->setId(VopelBankCardLeftButtonID);
    images_->background(v.buyButton, OPSUI_STORE_IMAGE(tivoran_eachitem_button), 260, 75);
    v.buyButton->setPadding(m(10), m(2), m(10), m(12));
    v.buyButton->setVisibility(tk::Visibility::Visible);
    tk::LayoutParams buyParams = s.getRelaLayoutParams(236, 64);
    buyParams.addRule(ALIGN_PARENT_BOTTOM);
    buyParams.addRule(CENTER_HORIZONTAL);
    buyParams.margins.bottom = m(45);
    v.summary->addView(v.buyButton, buyParams);

    v.buyLabel = views.TextView(context);
    v.buyLabel->setId(VopelBankCardLeftTextID);
    v.buyLabel->setText("购买");
    v.buyLabel->setBold(true);
    v.buyLabel->setGravity(tk::Gravity::CENTER);
    v.buyLabel->setTextColor(tk::Color::parseColor(TEXT_COLOUR));
    v.buyLabel->setTextSize(textSize(13));
    tk::LayoutParams labelParams = s.getRelaLayoutParams(BUY_LABEL_WIDTH, MATCH_PARENT);
    labelParams.addRule(ALIGN_PARENT_RIGHT);
    v.buyButton->addView(v.buyLabel, labelParams);

    v.currencyIcon = views.ImageView(context);
    v.currencyIcon->setId(VopelBankCardLeftDiamondID);
    images_->background(v.currencyIcon, OPSUI_STORE_IMAGE(tivoran_bankcard_leftdiamond), 60, 56);
    tk::LayoutParams iconParams = s.getRelaLayoutParams(55, 51);
    iconParams.addRule(ALIGN_PARENT_LEFT);
    iconParams.addRule(CENTER_VERTICAL);
    v.buyButton->addView(v.currencyIcon, iconParams);

    v.divider = std::make_shared<tk::View>(context);
    v.divider->setBackgroundColor(tk::Color::parseColor(DIVIDER_COLOUR));
    tk::LayoutParams dividerParams = s.getRelaLayoutParams(DIVIDER_WIDTH, MATCH_PARENT);
    dividerParams.addRule(LEFT_OF, VopelBankCardLeftTextID);
    dividerParams.margins.top = m(7);
    dividerParams.margins.bottom = m(7);
    v.buyButton->addView(v.divider, dividerParams);

    // Between the icon and the divider: the divider has no id of its own, so the price keeps the
    // label's and the divider's width free on its right.
    v.price = views.TextView(context);
    v.price->setTextSize(textSize(14));
    v.price->setBold(true);
    v.price->setGravity(tk::Gravity::CENTER);
    v.price->setSingleLine(true);
    v.price->setEllipsize(tk::TruncateAt::End);
    v.price->setTextColor(tk::Color::parseColor(TEXT_COLOUR));
    v.price->setText("");
    tk::LayoutParams priceParams = s.getRelaLayoutParams(MATCH_PARENT, MATCH_PARENT);
    priceParams.addRule(RIGHT_OF, VopelBankCardLeftDiamondID);
    priceParams.addRule(ALIGN_PARENT_RIGHT);
    priceParams.margins.right = m(BUY_LABEL_WIDTH + DIVIDER_WIDTH);
    v.buyButton->addView(v.price, priceParams);

    auto gift = [&](int id, bool left, int decodeWidth, int decodeHeight) {
        auto image = views.ImageView(context);
        image->setId(id);
        image->setScaleType(tk::ScaleType::FitXY);
        images_->content(image, OPSUI_STORE_IMAGE(tivoran_bankcard_default), decodeWidth, decodeHeight);
        image->setVisibility(tk::Visibility::Invisible);
        tk::LayoutParams params = s.getRelaLayoutParams(GIFT_WIDTH, GIFT_HEIGHT);
        params.addRule(ALIGN_PARENT_TOP);
        params.addRule(left ? ALIGN_PARENT_LEFT : ALIGN_PARENT_RIGHT);
        params.margins.top = m(GIFT_TOP);
        v.summary->addView(image, params);
        return image;
    };
    auto count = [&](int giftId) {
        auto text = views.TextView(context);
        text->setTextSize(textSize(10));
        text->setBold(true);
        text->setGravity(tk::Gravity::CENTER);
        text->setSingleLine(true);
        text->setEllipsize(tk::TruncateAt::End);
        text->setTextColor(tk::Color::parseColor(TEXT_COLOUR));
        text->setVisibility(tk::Visibility::Invisible);
        tk::LayoutParams params = s.getRelaLayoutParams(GIFT_WIDTH, WRAP_CONTENT);
        params.addRule(BELOW, giftId);
        params.addRule(ALIGN_LEFT, giftId);
        params.margins.top = m(2);
        v.summary->addView(text, params);
        return text;
    };
    v.giftOne = gift(VopelBankCardLeftGiftOneID, true, 115, 88);
    v.giftOneCount = count(VopelBankCardLeftGiftOneID);
    v.giftTwo = gift(VopelBankCardLeftGiftTwoID, false, GIFT_WIDTH, GIFT_HEIGHT);
    v.giftTwoCount = count(VopelBankCardLeftGiftTwoID);

    v.cardPicture = views.ImageView(context);
    v.cardPicture->setScaleType(tk::ScaleType::FitXY);
    tk::LayoutParams pictureParams = s.getRelaLayoutParams(299, 110);
    pictureParams.addRule(ALIGN_PARENT_TOP);
    pictureParams.addRule(CENTER_HORIZONTAL);
    pictureParams.margins.top = m(4);
    v.summary->addView(v.cardPicture, pictureParams);
}

void StorePanelLayout::buildRewards(tk::Context& context, StoreViews& v) const {
    const ViewFactory& views = screen_->views();
    const Scaling& s = screen_->scaling();
    auto m = [&s](double n) { return static_cast<float>(s.marginLeftTen(n)); };

    v.rewardArea = views.ImageView(context);
    v.rewardArea->setId(VopelBankCardRightLayoutID);
    images_->background(v.rewardArea, OPSUI_STORE_IMAGE(tivoran_bankcard_rightbg), 572, 447);
    tk::LayoutParams areaParams = s.getRelaLayoutParams(REWARD_AREA_WIDTH, REWARD_AREA_HEIGHT);
    areaParams.addRule(ALIGN_PARENT_BOTTOM);
    areaParams.addRule(ALIGN_PARENT_RIGHT);
    areaParams.margins.right = m(26);
    areaParams.margins.bottom = m(47);
    v.panel->addView(v.rewardArea, areaParams);

    host::HostViewFactory& hostViews = screen_->host().views();
    v.grid = hostMade(hostViews.makeHorizontalListView(context), "HorizontalListView");
    v.gridAdapter = hostMade(hostViews.makeHomeAdapter(&context, "bankCardItemUI"), "HomeAdapter");
    v.grid->setAdapter(v.gridAdapter);
    v.grid->setDividerWidth(m(6));
    tk::LayoutParams gridParams = s.getRelaLayoutParams(508, 364);
    gridParams.addRule(ALIGN_LEFT, VopelBankCardRightLayoutID);
    gridParams.addRule(ALIGN_TOP, VopelBankCardRightLayoutID);
    gridParams.margins.left = m(15);
    gridParams.margins.top = m(46);
    v.panel->addView(v.grid, gridParams);

    v.shade = views.ImageView(context);
    images_->background(v.shade, OPSUI_STORE_IMAGE(tivoran_bankcard_rightghostbg), STRIP_IMAGE_WIDTH, STRIP_IMAGE_HEIGHT);
    tk::LayoutParams shadeParams = s.getRelaLayoutParams(18, REWARD_AREA_HEIGHT);
    shadeParams.addRule(ALIGN_RIGHT, VopelBankCardRightLayoutID);
    shadeParams.addRule(ALIGN_TOP, VopelBankCardRightLayoutID);
    v.panel->addView(v.shade, shadeParams);

    v.rulesStrip = views.TextView(context);
    v.rulesStrip->setId(VopelBankCardRightTopLayoutID);
    images_->background(v.rulesStrip, OPSUI_STORE_IMAGE(tivoran_bankcard_righttop), STRIP_IMAGE_WIDTH, STRIP_IMAGE_HEIGHT);
    v.rulesStrip->setPadding(m(15), m(7), m(83), m(10));
    v.rulesStrip->setTextColor(tk::Color::parseColor("#ffffff"));
    v.rulesStrip->setTextSize(static_cast<float>(s.getTextSize(7)));
    v.rulesStrip->setGravity(tk::Gravity::CENTER);
    v.rulesStrip->setText("");
    tk::LayoutParams stripParams = s.getRelaLayoutParams(450, 38);
    stripParams.addRule(ALIGN_TOP, VopelBankCardRightLayoutID);
    stripParams.addRule(ALIGN_RIGHT, VopelBankCardRightLayoutID);
    stripParams.margins.top = m(8);
    stripParams.margins.right = m(10);
    v.panel->addView(v.rulesStrip, stripParams);
}

void StorePanelLayout::releaseSummaryAndRewards(StoreViews& v) const {
    const ImageBinder& images = screen_->images();
    images.clearBitmap(v.shade, noChild);
    v.shade.reset();
    images.clearBitmap(v.rulesStrip, noChild);
    v.rulesStrip.reset();
    images.clearLayoutNinePatch(v.rewardArea, noChild);
    v.rewardArea.reset();
    images.clearBitmap(v.cardPicture, noChild);
    v.cardPicture.reset();
    images.clearBitmap(v.giftOne, noChild);
    v.giftOne.reset();
    images.clearBitmap(v.giftTwo, noChild);
    v.giftTwo.reset();
    images.clearBitmap(v.currencyIcon, noChild);
    v.currencyIcon.reset();
    images.clearBitmap(v.divider, noChild);
    v.divider.reset();
    images.clearBitmap(v.buyButton, hasChild);
    v.buyButton.reset();
    images.clearBitmap(v.summary, hasChild);
    v.summary.reset();
    images.clearBitmap(v.previousArrow, noChild);
    v.previousArrow.reset();
    images.clearBitmap(v.nextArrow, noChild);
    v.nextArrow.reset();
    v.giftOneCount.reset();
    v.giftTwoCount.reset();
    v.price.reset();
    v.buyLabel.reset();
}

void StorePanelLayout::releaseGrid(StoreViews& v) const {
    if (v.grid) v.grid->setAdapter(screen_->host().views().makeHomeAdapter(nullptr, "bankCardItemUI"));
    v.grid.reset();
    v.gridAdapter.reset();
}

void StorePanelLayout::releaseTabList(StoreViews& v) const {
    if (v.tabList) v.tabList->setAdapter(screen_->host().views().makeHomeAdapter(nullptr, "initBankCardTopItem"));
    v.tabList.reset();
    v.tabAdapter.reset();
}

void StorePanelLayout::releaseFrame(StoreViews& v) const {
    const ImageBinder& images = screen_->images();
    images.clearBitmap(v.titleBar, noChild);
    v.titleBar.reset();
    images.clearBitmap(v.dateLine, noChild);
    v.dateLine.reset();
    images.clearBitmap(v.panelBackground, noChild);
    v.panelBackground.reset();
    images.clearBitmap(v.panel, hasChild);
    v.panel.reset();
    images.clearBitmap(v.closeButton, noChild);
    v.closeButton.reset();
    images.clearBitmap(v.catcher, noChild);
    v.catcher.reset();
    images.clearBitmap(v.root, hasChild);
    // A store destroyed while shown would leave an empty root in the game's content for every
    // later build; it goes with the rest.
    if (v.root && v.root->parent()) v.root->parent()->removeView(v.root.get());
    v.root.reset();
}

}  // namespace opsui
