#pragma once
// One row of the activities list, one handle per node of its table (ActivitiesListTable).

#include <memory>

#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

struct ActivitiesListViews {
    std::shared_ptr<tk::RelativeLayout> row;
    std::shared_ptr<tk::ImageView> background;
    std::shared_ptr<tk::ImageView> icon;
    std::shared_ptr<tk::ImageView> caption;
    std::shared_ptr<tk::ImageView> badge;
    std::shared_ptr<tk::TextView> title;
    std::shared_ptr<tk::ImageView> redPoint;
};

}  // namespace opsui
