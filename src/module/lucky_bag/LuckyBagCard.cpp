/*
 * Builds the view tree of one card and, for a card that already exists, collects the same views
 * again. Both ways end in the same set of view pointers, so a caller can fill a new card and a
 * reused one alike. The view ids are the only link between the two: build puts an id on each view
 * it makes and find looks those ids up, so a view added to one has to be added to the other. Prize
 * picture, price, count and row contents are left unset here; only the frame, its backgrounds and
 * the fixed texts are made.
 */
#include "module/lucky_bag/LuckyBagCard.h"

#include <cmath>

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "module/ids/ResourceIds.h"
#include "module/ids/ViewIds.h"
#include "module/scaling/DesignSizes.h"
#include "module/scaling/Scaling.h"
#include "module/views/ImageBinder.h"
#include "module/views/ViewFactory.h"
#include "toolkit/Color.h"
#include "toolkit/Resources.h"

namespace opsui {

namespace {

using namespace tk::RelativeRule;

// Lengths are in design units and go through Scaling before they reach a view. Overlaps such as
// PLATE_OVERLAP and BUY_BELOW_CARD are kept positive and negated where they are used as margins.
constexpr int CARD_WIDTH = 258;
constexpr int CARD_HEIGHT = 422;
constexpr int INNER_RIGHT = 10;
constexpr int PRIZE_WIDTH = 240;
constexpr int PRIZE_HEIGHT = 150;
constexpr int PRIZE_TOP = 18;
constexpr int CONTENTS_WIDTH = 227;
constexpr int CONTENTS_HEIGHT = 210;
constexpr int CONTENTS_BOTTOM = 32;
constexpr int CONTENTS_SIDE = 15;
constexpr int CONTENTS_TOP = 28;
constexpr int CONTENTS_INNER_BOTTOM = 25;
constexpr int PLATE_WIDTH = 233;
constexpr int PLATE_HEIGHT = 74;
constexpr int PLATE_OVERLAP = 26;
constexpr int NAME_IMAGE_WIDTH = 174;
constexpr int NAME_IMAGE_HEIGHT = 37;
constexpr int NAME_IMAGE_TOP = 16;
constexpr int BUY_WIDTH = 182;
constexpr int BUY_HEIGHT = 52;
constexpr int BUY_BELOW_CARD = 2;
constexpr int BUY_PADDING_LEFT = 10;
constexpr int BUY_PADDING_BOTTOM = 7;
// Size asked of the background image, kept apart from the view's own width: the button is laid out
// 182 wide while its picture is requested at 178. DIAMOND_DECODE_WIDTH stands in the same relation
// to ICON_WIDTH.
constexpr int BUY_IMAGE_WIDTH = 178;
constexpr int ICON_WIDTH = 30;
constexpr int ICON_HEIGHT = 25;
constexpr int ICON_TOP = 10;
constexpr int DIAMOND_DECODE_WIDTH = 31;
constexpr int SEPARATOR_WIDTH = 2;
constexpr int SEPARATOR_INSET = 7;
constexpr int LABEL_WIDTH = 70;
constexpr int LABEL_HEIGHT = 45;
constexpr double BUY_TEXT_SIZE = 12;
constexpr int BANNER_WIDTH = 178;
constexpr int BANNER_HEIGHT = 32;
constexpr int BANNER_ABOVE_BUY = 40;
constexpr double BANNER_TEXT_SIZE = 8;
constexpr int COUNTER_WIDTH = 156;
constexpr int COUNTER_HEIGHT = 36;
constexpr int COUNTER_TOP = 22;
constexpr int COUNTER_RIGHT = 2;
constexpr int COUNTER_PADDING_LEFT = 15;
constexpr int COUNTER_PADDING_RIGHT = 3;
constexpr int COUNTER_PADDING_BOTTOM = 8;
constexpr int MARK_WIDTH = 34;
constexpr int MARK_HEIGHT = 24;
constexpr int TIMES_WIDTH = 21;
constexpr int MARK_TOP = 4;
constexpr double COUNT_TEXT_SIZE = 8;
constexpr int ROW_HEIGHT = 38;
constexpr int ROW_GAP = 3;
constexpr int ROW_ICON_SIDE = 38;
constexpr double ROW_TEXT_SIZE = 9;
constexpr int ROW_TEXT_EMS = 6;

// The ids of one contents row, which build assigns and find looks up.
struct RowIds {
    int layout, icon, name;
};
// Entry i belongs to rows[i], in build and in find alike. With fewer entries than ROW_COUNT the
// rest would silently be zero ids, so a change of the count needs a change here too.
constexpr std::array<RowIds, LuckyBagCard::ROW_COUNT> ROW_IDS = {{
    {eachItemListOneID, eachItemOneImgID, eachItemOneTextID},
    {eachItemListTwoID, eachItemTwoImgID, eachItemTwoTextID},
    {eachItemListThreeID, eachItemThreeImgID, eachItemThreeTextID},
    {eachItemListFourID, eachItemFourImgID, eachItemFourTextID},
}};

// Looks up one view of a reused card and gives a shared pointer to it, or throws a ModuleError
// that names the missing part.
template <class T>
std::shared_ptr<T> found(tk::View& card, int id, const char* what) {
    // The cast gives null for an absent id and for a view of another type, so both end in the same
    // error.
    auto* view = dynamic_cast<T*>(card.findViewById(id));
    if (!view) throw ModuleError(std::string("vopelEachItem: the reused card has no ") + what + " view");
    // Shares ownership with the card's tree instead of starting a second owner. The static cast is
    // enough because the dynamic cast above has already confirmed the type.
    return std::static_pointer_cast<T>(view->shared_from_this());
}

}  // namespace

// Makes a new card from the outside in: each view gets its id, look and layout rules and is then
// added to its parent. The card itself is returned without a parent. Overlapping siblings are
// added back to front, so keep the order of the addView calls.
LuckyBagCard LuckyBagCard::build(const ScreenContext& ctx, tk::Context& context, const std::string& dir) {
    const ViewFactory& views = ctx.views();
    const Scaling& s = ctx.scaling();
    const ResourceIds& ids = ctx.resourceIds();
    const ImageBinder& images = ctx.images();
    // Scales a margin, a padding or the row height; the same scaling serves horizontal and
    // vertical lengths.
    auto m = [&s](int n) { return static_cast<float>(s.marginLeftTen(n)); };
    // Offers ImageBinder two sources for a background, the named image file under dir and the
    // resource id, which may be absent. The width and height describe the image only; the view's
    // own size comes from its layout parameters.
    auto background = [&](const tk::ViewPtr& view, const char* name, std::optional<int> id, int w, int h) {
        images.setBackgroundResource(view, ImageBinder::imageFile(dir, name), id, w, h);
    };
    LuckyBagCard c;

    c.card = views.RelativeLayout(context);
    c.card->setId(eachItemBgLayoutID);
    // These parameters are set directly because nothing here adds the card to a parent; they are
    // of the list kind, unlike those of the views inside.
    c.card->setLayoutParams(s.getAbsListViewParams(CARD_WIDTH, CARD_HEIGHT));
    background(c.card, "tivoran_eachitem_bg", ids.tivoran_eachitem_bg, CARD_WIDTH, CARD_HEIGHT);

    c.inner = views.RelativeLayout(context);
    c.inner->setId(eachItemLayoutID);
    tk::LayoutParams innerParams = s.getRelaLayoutMatchParentParams();
    // The inner layout is 258 - 10 = 248 units wide, so what is centred in it sits around 124,
    // five units left of the card's own middle at 129.
    innerParams.margins.right = m(INNER_RIGHT);
    c.card->addView(c.inner, innerParams);

    c.prize = views.ImageView(context);
    c.prize->setId(eachPrizeImgID);
    // Stretches the picture to the full 240 by 150, whatever its own proportions.
    c.prize->setScaleType(tk::ScaleType::FitXY);
    tk::LayoutParams prizeParams = s.getRelaLayoutParams(PRIZE_WIDTH, PRIZE_HEIGHT);
    prizeParams.addRule(ALIGN_PARENT_TOP);
    prizeParams.addRule(CENTER_HORIZONTAL);
    prizeParams.margins.top = m(PRIZE_TOP);
    c.inner->addView(c.prize, prizeParams);

    c.contents = views.LinearLayout(context);
    c.contents->setId(eachItemListID);
    c.contents->setOrientation(tk::LinearLayout::VERTICAL);
    // Order is left, top, right, bottom. The sides leave 227 - 15 - 15 = 197 units of width for
    // the rows.
    c.contents->setPadding(m(CONTENTS_SIDE), m(CONTENTS_TOP), m(CONTENTS_SIDE), m(CONTENTS_INNER_BOTTOM));
    background(c.contents, "tivoran_eachitem_detailbg", ids.tivoran_eachitem_detailbg, CONTENTS_WIDTH, CONTENTS_HEIGHT);
    tk::LayoutParams contentsParams = s.getRelaLayoutParams(CONTENTS_WIDTH, CONTENTS_HEIGHT);
    contentsParams.addRule(ALIGN_PARENT_BOTTOM);
    contentsParams.addRule(CENTER_HORIZONTAL);
    // Measured from the card's top, the panel runs from 422 - 32 - 210 = 180 down to 390, which
    // leaves 12 units below the prize picture's end at 18 + 150 = 168.
    contentsParams.margins.bottom = m(CONTENTS_BOTTOM);
    c.inner->addView(c.contents, contentsParams);

    // Over the top of the contents panel, overlapping it.
    c.plate = views.RelativeLayout(context);
    c.plate->setId(eachItemTitleBgID);
    background(c.plate, "tivoran_eachitem_titlebg", ids.tivoran_eachitem_titlebg, PLATE_WIDTH, PLATE_HEIGHT);
    tk::LayoutParams plateParams = s.getRelaLayoutParams(PLATE_WIDTH, PLATE_HEIGHT);
    plateParams.addRule(ABOVE, eachItemListID);
    plateParams.addRule(CENTER_HORIZONTAL);
    // The negative margin pushes the plate down past the panel's top edge: its bottom lies at 180
    // + 26 = 206 and its top at 206 - 74 = 132, so it also covers the lowest 36 units of the prize
    // picture.
    plateParams.margins.bottom = m(-PLATE_OVERLAP);
    c.inner->addView(c.plate, plateParams);

    c.nameImage = views.ImageView(context);
    c.nameImage->setId(eachItemTitleID);
    // Without the resource id the view stays in place but empty; there is no fallback to a file in
    // dir as the backgrounds have.
    if (ids.tivoran_eachitem_title) {
        c.nameImage->setImageDrawable(context.resources().getDrawable(*ids.tivoran_eachitem_title));
    }
    tk::LayoutParams nameParams = s.getRelaLayoutParams(NAME_IMAGE_WIDTH, NAME_IMAGE_HEIGHT);
    nameParams.addRule(ALIGN_PARENT_TOP);
    nameParams.addRule(CENTER_HORIZONTAL);
    nameParams.margins.top = m(NAME_IMAGE_TOP);
    c.plate->addView(c.nameImage, nameParams);

    c.buyButton = views.RelativeLayout(context);
    c.buyButton->setId(eachBuyButtonID);
    c.buyButton->setClickable(true);
    // The padding leaves a content box of 172 by 45 units, and 45 is exactly LABEL_HEIGHT.
    // Changing it moves the icon, price, separator and label together.
    c.buyButton->setPadding(m(BUY_PADDING_LEFT), 0, 0, m(BUY_PADDING_BOTTOM));
    background(c.buyButton, "tivoran_eachitem_button", ids.tivoran_eachitem_button, BUY_IMAGE_WIDTH, BUY_HEIGHT);
    tk::LayoutParams buyParams = s.getRelaLayoutParams(BUY_WIDTH, BUY_HEIGHT);
    buyParams.addRule(ALIGN_PARENT_BOTTOM);
    buyParams.addRule(CENTER_HORIZONTAL);
    // Lets the button hang 2 units below the inner layout. It spans 372 to 424 from the top and so
    // covers the last 18 units of the contents panel.
    buyParams.margins.bottom = m(-BUY_BELOW_CARD);
    c.inner->addView(c.buyButton, buyParams);

    c.currencyIcon = views.ImageView(context);
    c.currencyIcon->setId(eachBuyZhuanshiID);
    background(c.currencyIcon, "tivoran_eachitem_zhuanshi", ids.tivoran_eachitem_zhuanshi, DIAMOND_DECODE_WIDTH,
        ICON_HEIGHT);
    tk::LayoutParams iconParams = s.getRelaLayoutParams(ICON_WIDTH, ICON_HEIGHT);
    iconParams.addRule(ALIGN_PARENT_LEFT);
    iconParams.addRule(ALIGN_PARENT_TOP);
    iconParams.margins.top = m(ICON_TOP);
    c.buyButton->addView(c.currencyIcon, iconParams);

    c.label = views.TextView(context);
    c.label->setId(eachBuyTextID);
    c.label->setText("购买");
    c.label->setGravity(tk::Gravity::CENTER);
    c.label->setTextSize(static_cast<float>(s.getTextSize(BUY_TEXT_SIZE)));
    tk::LayoutParams labelParams = s.getRelaLayoutParams(LABEL_WIDTH, LABEL_HEIGHT);
    // The label is the fixed point on the right: the separator is placed against it and the price
    // against the separator, both by id, so these ids must stay within the button.
    labelParams.addRule(ALIGN_PARENT_RIGHT);
    labelParams.addRule(CENTER_VERTICAL);
    c.buyButton->addView(c.label, labelParams);

    c.separator = views.ImageView(context);
    c.separator->setId(eachBuyLineID);
    tk::LayoutParams separatorParams = s.getRelaLayoutParams(SEPARATOR_WIDTH, MATCH_PARENT);
    separatorParams.addRule(LEFT_OF, eachBuyTextID);
    separatorParams.margins.top = m(SEPARATOR_INSET);
    // With both insets the line is 45 - 7 - 7 = 31 units high. No picture or colour is given to it
    // here.
    separatorParams.margins.bottom = m(SEPARATOR_INSET);
    c.buyButton->addView(c.separator, separatorParams);

    c.price = views.TextView(context);
    c.price->setId(eachBuyMoneyID);
    c.price->setTextSize(static_cast<float>(s.getTextSize(BUY_TEXT_SIZE)));
    c.price->setBold(true);
    c.price->setSingleLine(true);
    c.price->setEllipsize(tk::TruncateAt::End);
    c.price->setGravity(tk::Gravity::CENTER);
    // The two rules below bound the width: the price gets what icon, separator and label leave,
    // 172 - 30 - 2 - 70 = 70 units. A longer price is cut with an ellipsis on its single line.
    tk::LayoutParams priceParams = s.getRelaLayoutParams(MATCH_PARENT, MATCH_PARENT);
    priceParams.addRule(RIGHT_OF, eachBuyZhuanshiID);
    priceParams.addRule(LEFT_OF, eachBuyLineID);
    c.buyButton->addView(c.price, priceParams);

    c.banner = views.TextView(context);
    c.banner->setId(eachBuyPurchaseButtonID);
    c.banner->setText("今日已达购买上限");
    c.banner->setTextColor(tk::Color::parseColor("#fffeef"));
    c.banner->setTextSize(static_cast<float>(s.getTextSize(BANNER_TEXT_SIZE)));
    c.banner->setGravity(tk::Gravity::CENTER);
    background(c.banner, "tivoran_eachitem_purchasebutton", ids.tivoran_eachitem_purchasebutton, BANNER_WIDTH,
        BANNER_HEIGHT);
    // A new card starts without the limit banner; showing it is up to the code that fills the
    // card.
    c.banner->setVisibility(tk::Visibility::Gone);
    tk::LayoutParams bannerParams = s.getRelaLayoutParams(BANNER_WIDTH, BANNER_HEIGHT);
    // Aligned to the button's bottom edge, not placed above its top: with the margin of 40 the
    // banner spans 352 to 384 and overlaps the button's top by 12 units. The rule refers to a
    // sibling, so both have to stay in the inner layout.
    bannerParams.addRule(ALIGN_BOTTOM, eachBuyButtonID);
    bannerParams.addRule(CENTER_HORIZONTAL);
    bannerParams.margins.bottom = m(BANNER_ABOVE_BUY);
    c.inner->addView(c.banner, bannerParams);

    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        Row& row = c.rows.at(i);
        row.layout = views.RelativeLayout(context);
        row.layout->setId(ROW_IDS.at(i).layout);
        // As wide as the panel inside its margins: a row of the panel's full 227 would reach past
        // the right margin, where the panel cuts off the right-aligned name.
        tk::LayoutParams rowParams(tk::MATCH_PARENT, m(ROW_HEIGHT), tk::LayoutParams::Kind::Linear);
        // Only rows after the first get the gap, so the rows start at 0, 41, 82 and so on below
        // the panel's top padding.
        if (i > 0) rowParams.margins.top = m(ROW_GAP);
        c.contents->addView(row.layout, rowParams);

        row.icon = views.ImageView(context);
        row.icon->setId(ROW_IDS.at(i).icon);
        row.icon->setScaleType(tk::ScaleType::FitXY);
        tk::LayoutParams rowIconParams = s.getRelaLayoutParams(ROW_ICON_SIDE, ROW_ICON_SIDE);
        rowIconParams.addRule(ALIGN_PARENT_LEFT);
        rowIconParams.addRule(CENTER_VERTICAL);
        row.layout->addView(row.icon, rowIconParams);

        row.name = views.TextView(context);
        row.name->setId(ROW_IDS.at(i).name);
        row.name->setTextColor(tk::Color::WHITE);
        // The row's text size is cut down to a whole number.
        row.name->setTextSize(static_cast<float>(std::floor(s.getTextSize(ROW_TEXT_SIZE))));
        // The name is as wide as its text up to six ems, then ends in an ellipsis; this keeps a
        // long name from growing leftwards over the icon.
        row.name->setMaxEms(ROW_TEXT_EMS);
        row.name->setSingleLine(true);
        row.name->setEllipsize(tk::TruncateAt::End);
        row.name->setGravity(tk::Gravity::RIGHT | tk::Gravity::CENTER_VERTICAL);
        tk::LayoutParams rowNameParams = s.getRelaLayoutWrapContentParams();
        rowNameParams.addRule(ALIGN_PARENT_RIGHT);
        rowNameParams.addRule(CENTER_VERTICAL);
        row.layout->addView(row.name, rowNameParams);
    }

    // The counter lies on the card itself, over the inner layout.
    c.counter = views.RelativeLayout(context);
    c.counter->setId(eachItemBuyNumID);
    // The bottom padding leaves 36 - 8 = 28 units of height, which a mark fills exactly with its
    // top margin: 4 + 24.
    c.counter->setPadding(m(COUNTER_PADDING_LEFT), 0, m(COUNTER_PADDING_RIGHT), m(COUNTER_PADDING_BOTTOM));
    background(c.counter, "tivoran_eachitem_unpurchase", ids.tivoran_eachitem_unpurchase, COUNTER_WIDTH,
        COUNTER_HEIGHT);
    tk::LayoutParams counterParams = s.getRelaLayoutParams(COUNTER_WIDTH, COUNTER_HEIGHT);
    counterParams.addRule(ALIGN_PARENT_TOP);
    counterParams.addRule(ALIGN_PARENT_RIGHT);
    counterParams.margins.top = m(COUNTER_TOP);
    counterParams.margins.right = m(COUNTER_RIGHT);
    c.card->addView(c.counter, counterParams);

    c.dayMark = views.ImageView(context);
    c.dayMark->setId(eachItemBuyDayID);
    background(c.dayMark, "tivoran_eachitem_purchaseday", ids.tivoran_eachitem_purchaseday, MARK_WIDTH, MARK_HEIGHT);
    tk::LayoutParams dayParams = s.getRelaLayoutParams(MARK_WIDTH, MARK_HEIGHT);
    dayParams.addRule(ALIGN_PARENT_LEFT);
    dayParams.addRule(ALIGN_PARENT_TOP);
    dayParams.margins.top = m(MARK_TOP);
    c.counter->addView(c.dayMark, dayParams);

    c.limitMark = views.ImageView(context);
    c.limitMark->setId(eachItemBuyPurcheID);
    background(c.limitMark, "tivoran_eachitem_purchasepurchase", ids.tivoran_eachitem_purchasepurchase, MARK_WIDTH,
        MARK_HEIGHT);
    // At the left when the day mark is gone.
    tk::LayoutParams limitParams = s.getRelaLayoutParams(MARK_WIDTH, MARK_HEIGHT);
    limitParams.addRule(RIGHT_OF, eachItemBuyDayID);
    limitParams.addRule(ALIGN_PARENT_TOP);
    // Hiding the day mark with Gone takes away the anchor of RIGHT_OF; this flag makes the
    // parent's left edge stand in for it.
    limitParams.alignWithParentIfMissing = true;
    limitParams.margins.top = m(MARK_TOP);
    c.counter->addView(c.limitMark, limitParams);

    c.timesMark = views.ImageView(context);
    c.timesMark->setId(eachItemBuyCiID);
    background(c.timesMark, "tivoran_eachitem_purchaseci", ids.tivoran_eachitem_purchaseci, TIMES_WIDTH, MARK_HEIGHT);
    tk::LayoutParams timesParams = s.getRelaLayoutParams(TIMES_WIDTH, MARK_HEIGHT);
    timesParams.addRule(ALIGN_PARENT_RIGHT);
    timesParams.addRule(ALIGN_PARENT_TOP);
    timesParams.margins.top = m(MARK_TOP);
    c.counter->addView(c.timesMark, timesParams);

    c.count = views.TextView(context);
    c.count->setId(eachItemBuyNumberID);
    c.count->setGravity(tk::Gravity::CENTER);
    c.count->setBold(true);
    c.count->setTextSize(static_cast<float>(s.getTextSize(COUNT_TEXT_SIZE)));
    c.count->setTextColor(tk::Color::parseColor("#822F0E"));
    // The count fills the space between the limit mark and the times mark. Of the 156 - 15 - 3 =
    // 138 units inside the padding that is 138 - 34 - 34 - 21 = 49, or 83 when the day mark is
    // gone and the limit mark moves left.
    tk::LayoutParams countParams = s.getRelaLayoutParams(MATCH_PARENT, MATCH_PARENT);
    countParams.addRule(RIGHT_OF, eachItemBuyPurcheID);
    countParams.addRule(LEFT_OF, eachItemBuyCiID);
    c.counter->addView(c.count, countParams);
    return c;
}

// Collects the views of a card made by build, without changing them: texts, pictures and the
// banner's visibility stay as the last use left them, so the caller has to set each again. A null
// card or one missing view throws, and no partly filled result is returned.
LuckyBagCard LuckyBagCard::find(const tk::ViewPtr& card) {
    if (!card) throw ModuleError("vopelEachItem: no card to reuse");
    tk::View& v = *card;
    LuckyBagCard c;
    // On a card from build this id is on the root itself, so the lookup depends on findViewById
    // also matching the view it is called on.
    c.card = found<tk::RelativeLayout>(v, eachItemBgLayoutID, "card");
    c.inner = found<tk::RelativeLayout>(v, eachItemLayoutID, "inner layout");
    c.prize = found<tk::ImageView>(v, eachPrizeImgID, "prize picture");
    c.contents = found<tk::LinearLayout>(v, eachItemListID, "contents panel");
    c.plate = found<tk::RelativeLayout>(v, eachItemTitleBgID, "name plate");
    c.nameImage = found<tk::ImageView>(v, eachItemTitleID, "name image");
    c.buyButton = found<tk::RelativeLayout>(v, eachBuyButtonID, "buy button");
    c.currencyIcon = found<tk::ImageView>(v, eachBuyZhuanshiID, "currency icon");
    c.price = found<tk::TextView>(v, eachBuyMoneyID, "price");
    c.separator = found<tk::ImageView>(v, eachBuyLineID, "separator");
    c.label = found<tk::TextView>(v, eachBuyTextID, "label");
    c.banner = found<tk::TextView>(v, eachBuyPurchaseButtonID, "limit banner");
    c.counter = found<tk::RelativeLayout>(v, eachItemBuyNumID, "purchase counter");
    c.dayMark = found<tk::ImageView>(v, eachItemBuyDayID, "day mark");
    c.limitMark = found<tk::ImageView>(v, eachItemBuyPurcheID, "limit mark");
    c.timesMark = found<tk::ImageView>(v, eachItemBuyCiID, "times mark");
    c.count = found<tk::TextView>(v, eachItemBuyNumberID, "count");
    // Rows are matched by position through ROW_IDS, as in build. The error texts are the same for
    // each row and do not tell which one is missing.
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        c.rows.at(i).layout = found<tk::RelativeLayout>(v, ROW_IDS.at(i).layout, "contents row");
        c.rows.at(i).icon = found<tk::ImageView>(v, ROW_IDS.at(i).icon, "row icon");
        c.rows.at(i).name = found<tk::TextView>(v, ROW_IDS.at(i).name, "row name");
    }
    return c;
}

}  // namespace opsui
