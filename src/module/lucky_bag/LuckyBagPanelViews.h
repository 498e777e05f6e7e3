#pragma once
// The lucky-bag panel's views, one handle per node of its table (LuckyBagPanelTable), and the
// goods list, which the host makes and the panel puts into the frame itself.

#include <memory>

#include "hostapi/HostViews.h"
#include "toolkit/Button.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

struct LuckyBagPanelViews {
    std::shared_ptr<tk::RelativeLayout> root;
    std::shared_ptr<tk::ImageButton> backdrop;
    std::shared_ptr<tk::RelativeLayout> frame;
    std::shared_ptr<tk::ImageView> background;
    std::shared_ptr<tk::TextView> footer;
    std::shared_ptr<tk::ImageView> banner;
    std::shared_ptr<tk::TextView> title;
    std::shared_ptr<tk::TextView> timeLine;
    std::shared_ptr<tk::Button> closeButton;
    std::shared_ptr<host::HorizontalListView> goodsList;
};

}  // namespace opsui
