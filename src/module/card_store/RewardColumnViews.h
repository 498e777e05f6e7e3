#pragma once
// One column of the store's reward grid, one handle per node of its table (RewardColumnTable):
// the column and its two slots, upper and lower, each with its background, day, picture, claimed
// overlay, count badge and claim button.

#include <memory>

#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

struct RewardColumnViews {
    std::shared_ptr<tk::RelativeLayout> column;

    std::shared_ptr<tk::RelativeLayout> upper;
    std::shared_ptr<tk::ImageView> upperBackground;
    std::shared_ptr<tk::TextView> upperDay;
    std::shared_ptr<tk::ImageView> upperPicture;
    std::shared_ptr<tk::ImageView> upperClaimed;
    std::shared_ptr<tk::TextView> upperCount;
    std::shared_ptr<tk::TextView> upperButton;

    std::shared_ptr<tk::RelativeLayout> lower;
    std::shared_ptr<tk::ImageView> lowerBackground;
    std::shared_ptr<tk::TextView> lowerDay;
    std::shared_ptr<tk::ImageView> lowerPicture;
    std::shared_ptr<tk::ImageView> lowerClaimed;
    std::shared_ptr<tk::TextView> lowerCount;
    std::shared_ptr<tk::TextView> lowerButton;
};

}  // namespace opsui
