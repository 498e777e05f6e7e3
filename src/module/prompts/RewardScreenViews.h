#pragma once
// The reward-claimed screen's views, one handle per node of its table (RewardScreenTable).

#include <memory>

#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

struct RewardScreenViews {
    std::shared_ptr<tk::RelativeLayout> root;
    std::shared_ptr<tk::ImageButton> backdrop;
    std::shared_ptr<tk::RelativeLayout> panel;
    std::shared_ptr<tk::ImageView> title;
    std::shared_ptr<tk::ImageView> cardPicture;
    std::shared_ptr<tk::ImageView> star;
    std::shared_ptr<tk::TextView> cardName;
    std::shared_ptr<tk::TextView> notice;
    std::shared_ptr<tk::ImageButton> confirm;
};

}  // namespace opsui
