#pragma once
// The advert carousel's views, one handle per node of its table (AdvertCarouselTable), and the
// indicator dots, one per advert, which the carousel makes when it is bound.

#include <memory>
#include <vector>

#include "toolkit/ImageView.h"
#include "toolkit/LinearLayout.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/ViewPager.h"

namespace opsui {

struct AdvertCarouselViews {
    std::shared_ptr<tk::RelativeLayout> root;
    std::shared_ptr<tk::ViewPager> pager;
    std::shared_ptr<tk::LinearLayout> dotRow;
    std::vector<std::shared_ptr<tk::ImageView>> dots;
};

}  // namespace opsui
