#pragma once
// The views of one lucky-bag card (258 x 422 design pixels): prize picture, name plate and name
// image, contents panel with four rows, purchase counter, buy button with currency icon, price,
// separator and label, and the limit banner. Built once per card, found again by view id when the
// list hands the card back for reuse. The counter lies on the card itself, the rows in the
// contents panel, every other view in the inner layout.

#include <array>
#include <memory>

#include "toolkit/ImageView.h"
#include "toolkit/LinearLayout.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

class ScreenContext;

struct LuckyBagCard {
    struct Row {
        std::shared_ptr<tk::RelativeLayout> layout;
        std::shared_ptr<tk::ImageView> icon;
        std::shared_ptr<tk::TextView> name;
    };
    static constexpr int ROW_COUNT = 4;

    std::shared_ptr<tk::RelativeLayout> card;
    std::shared_ptr<tk::RelativeLayout> inner;
    std::shared_ptr<tk::ImageView> prize;
    std::shared_ptr<tk::LinearLayout> contents;
    std::shared_ptr<tk::RelativeLayout> plate;
    std::shared_ptr<tk::ImageView> nameImage;
    std::shared_ptr<tk::RelativeLayout> buyButton;
    std::shared_ptr<tk::ImageView> currencyIcon;
    std::shared_ptr<tk::TextView> price;
    std::shared_ptr<tk::ImageView> separator;
    std::shared_ptr<tk::TextView> label;
    std::shared_ptr<tk::TextView> banner;
    std::shared_ptr<tk::RelativeLayout> counter;
    std::shared_ptr<tk::ImageView> dayMark;
    std::shared_ptr<tk::ImageView> limitMark;
    std::shared_ptr<tk::ImageView> timesMark;
    std::shared_ptr<tk::TextView> count;
    std::array<Row, ROW_COUNT> rows;

    /// A new card with every view in its place and its images from `dir`.
    static LuckyBagCard build(const ScreenContext& ctx, tk::Context& context, const std::string& dir);
    /// The views of a card built by `build`, found by their ids; ModuleError naming the first
    /// view that is missing or of another kind.
    static LuckyBagCard find(const tk::ViewPtr& card);
};

}  // namespace opsui
