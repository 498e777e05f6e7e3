#pragma once
// One tab of the store, one handle per node of its table (CardTabItemTable): the item, its card's
// type image and the red point of a waiting reward.

#include <memory>

#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"

namespace opsui {

struct CardTabItemViews {
    std::shared_ptr<tk::RelativeLayout> item;
    std::shared_ptr<tk::ImageView> typeImage;
    std::shared_ptr<tk::ImageView> redPoint;
};

}  // namespace opsui
