#pragma once
// The lucky-bag detail dialog's views, one handle per node of its table (LuckyBagDetailTable).

#include <memory>

#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"

namespace opsui {

struct LuckyBagDetailViews {
    std::shared_ptr<tk::RelativeLayout> root;
    std::shared_ptr<tk::ImageButton> backdrop;
    std::shared_ptr<tk::RelativeLayout> card;
    std::shared_ptr<tk::ImageButton> okButton;
    std::shared_ptr<tk::RelativeLayout> frame;
    std::shared_ptr<tk::ImageView> picture;
};

}  // namespace opsui
