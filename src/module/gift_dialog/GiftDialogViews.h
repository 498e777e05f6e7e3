#pragma once
// The gift dialog's views, one handle per node of its table (GiftDialogTable), and the notice's
// text, which the host makes and the dialog puts into the notice strip itself.

#include <array>
#include <memory>

#include "hostapi/HostViews.h"
#include "toolkit/Button.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/LinearLayout.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"

namespace opsui {

struct GiftDialogViews {
    /// One goods cell: picture, the frame over it, name and count.
    struct Cell {
        std::shared_ptr<tk::RelativeLayout> layout;
        std::shared_ptr<tk::ImageView> picture;
        std::shared_ptr<tk::ImageView> frame;
        std::shared_ptr<tk::TextView> name;
        std::shared_ptr<tk::TextView> count;
    };
    static constexpr int CELL_COUNT = 4;

    std::shared_ptr<tk::RelativeLayout> root;
    std::shared_ptr<tk::ImageButton> backdrop;
    std::shared_ptr<tk::RelativeLayout> animationLayer;
    std::shared_ptr<tk::ImageView> bigRing;
    std::shared_ptr<tk::ImageView> middleRing;
    std::shared_ptr<tk::ImageView> smallRing;
    std::shared_ptr<tk::ImageView> rays;
    std::shared_ptr<tk::ImageView> glow;
    std::shared_ptr<tk::ImageView> luckyBag;
    std::shared_ptr<tk::RelativeLayout> panel;
    std::shared_ptr<tk::ImageView> title;
    std::shared_ptr<tk::Button> mailbox;
    std::shared_ptr<tk::Button> confirm;
    std::shared_ptr<tk::LinearLayout> noticeStrip;
    std::shared_ptr<tk::TextView> noticeLabel;
    std::shared_ptr<host::HtmlTextView> noticeText;
    std::shared_ptr<tk::LinearLayout> goodsArea;
    std::shared_ptr<tk::RelativeLayout> cell1, cell2, cell3, cell4;
    std::shared_ptr<tk::ImageView> cell1Picture, cell2Picture, cell3Picture, cell4Picture;
    std::shared_ptr<tk::ImageView> cell1Frame, cell2Frame, cell3Frame, cell4Frame;
    std::shared_ptr<tk::TextView> cell1Name, cell2Name, cell3Name, cell4Name;
    std::shared_ptr<tk::TextView> cell1Count, cell2Count, cell3Count, cell4Count;

    /// The goods cells in order, left first.
    std::array<Cell, CELL_COUNT> cells() const {
        return {{{cell1, cell1Picture, cell1Frame, cell1Name, cell1Count},
            {cell2, cell2Picture, cell2Frame, cell2Name, cell2Count},
            {cell3, cell3Picture, cell3Frame, cell3Name, cell3Count},
            {cell4, cell4Picture, cell4Frame, cell4Name, cell4Count}}};
    }
};

}  // namespace opsui
