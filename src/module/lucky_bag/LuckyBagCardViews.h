#pragma once
// The views of one lucky-bag card, one handle per node of its table (LuckyBagCardTable): prize
// picture, name plate and name image, contents panel with four rows, purchase counter, buy button
// with currency icon, price, separator and label, and the limit banner.

#include <array>
#include <memory>

#include "toolkit/ImageView.h"
#include "toolkit/LinearLayout.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

struct LuckyBagCardViews {
    /// One row of the contents panel.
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
    std::shared_ptr<tk::RelativeLayout> row1, row2, row3, row4;
    std::shared_ptr<tk::ImageView> row1Icon, row2Icon, row3Icon, row4Icon;
    std::shared_ptr<tk::TextView> row1Name, row2Name, row3Name, row4Name;

    /// The contents rows in order, top first.
    std::array<Row, ROW_COUNT> rows() const {
        return {{{row1, row1Icon, row1Name}, {row2, row2Icon, row2Name}, {row3, row3Icon, row3Name},
            {row4, row4Icon, row4Name}}};
    }
};

}  // namespace opsui
