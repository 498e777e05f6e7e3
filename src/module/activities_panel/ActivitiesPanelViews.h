#pragma once
// The activities panel's views, one handle per node of its table (ActivitiesPanelTable). Filled by
// the builder, emptied by its release; every handle is null before the build and after.

#include <memory>

#include "toolkit/Button.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/ListView.h"
#include "toolkit/RelativeLayout.h"

namespace opsui {

struct ActivitiesPanelViews {
    std::shared_ptr<tk::RelativeLayout> root;
    /// Takes every tap no control of the panel takes, so the game underneath gets none.
    std::shared_ptr<tk::ImageButton> backdrop;
    std::shared_ptr<tk::RelativeLayout> frame;
    std::shared_ptr<tk::RelativeLayout> titleBar;
    std::shared_ptr<tk::RelativeLayout> titleGroup;
    std::shared_ptr<tk::ImageView> titleIcon;
    std::shared_ptr<tk::ImageView> titleWord;
    std::shared_ptr<tk::Button> closeButton;
    /// Holds the notice page and the advert carousel.
    std::shared_ptr<tk::RelativeLayout> pageArea;
    std::shared_ptr<tk::RelativeLayout> pageFrame;
    std::shared_ptr<tk::RelativeLayout> pageOverlay;
    std::shared_ptr<tk::RelativeLayout> listContainer;
    std::shared_ptr<tk::ListView> listView;
};

}  // namespace opsui
