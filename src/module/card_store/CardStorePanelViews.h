#pragma once
// The store's views, one handle per node of its table (CardStorePanelTable), and the tab list, the
// reward grid and their adapters, which the host makes and the store puts into the panel itself.
// Null before the build and after the release.

#include <memory>

#include "hostapi/HostViews.h"
#include "toolkit/Button.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

struct CardStorePanelViews {
    std::shared_ptr<tk::RelativeLayout> root;
    std::shared_ptr<tk::ImageButton> catcher;  // takes every tap outside the controls
    std::shared_ptr<tk::Button> closeButton;
    std::shared_ptr<tk::RelativeLayout> panel;
    std::shared_ptr<tk::TextView> dateLine;
    std::shared_ptr<tk::ImageView> panelBackground;
    std::shared_ptr<tk::ImageView> titleBar;
    std::shared_ptr<host::TabHorizontalListView> tabList;
    std::shared_ptr<host::HomeAdapter> tabAdapter;
    std::shared_ptr<tk::ImageView> previousArrow;
    std::shared_ptr<tk::ImageView> nextArrow;

    // The left summary of the selected card.
    std::shared_ptr<tk::RelativeLayout> summary;
    std::shared_ptr<tk::RelativeLayout> buyButton;
    std::shared_ptr<tk::TextView> buyLabel;
    std::shared_ptr<tk::ImageView> currencyIcon;
    std::shared_ptr<tk::View> divider;
    std::shared_ptr<tk::TextView> price;
    std::shared_ptr<tk::ImageView> giftOne;
    std::shared_ptr<tk::TextView> giftOneCount;
    std::shared_ptr<tk::ImageView> giftTwo;
    std::shared_ptr<tk::TextView> giftTwoCount;
    std::shared_ptr<tk::ImageView> cardPicture;

    // The reward grid on the right.
    std::shared_ptr<tk::ImageView> rewardArea;
    std::shared_ptr<host::HorizontalListView> grid;
    std::shared_ptr<host::HomeAdapter> gridAdapter;
    std::shared_ptr<tk::ImageView> shade;
    std::shared_ptr<tk::TextView> rulesStrip;
};

}  // namespace opsui
