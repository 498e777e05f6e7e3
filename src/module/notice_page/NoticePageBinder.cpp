/*
 * Shows the notice page's views that suit one layout kind and gives the picture and the text area
 * new places. Visibility is settled first, then each of the two gets fresh layout parameters that
 * replace those from the table. The title and the go-to button keep their table places. The
 * button's visibility is not changed here: buttonShown only tells the layout whether to leave room
 * for it.
 */
#include "module/notice_page/NoticePageBinder.h"

#include "module/ids/ViewIds.h"
#include "module/notice_page/NoticePageTable.h"
#include "module/scaling/Scaling.h"
#include "module/views/ViewVisibility.h"

namespace opsui {

using tk::RelativeRule::ABOVE, tk::RelativeRule::ALIGN_PARENT_BOTTOM;
using tk::RelativeRule::ALIGN_PARENT_TOP, tk::RelativeRule::BELOW;

void NoticePageBinder::applyLayout(
    const NoticePageViews& views, NoticeLayout kind, bool buttonShown) const {
    const Scaling& s = *scaling_;
    auto m = [&s](double n) { return static_cast<float>(s.marginLeftTen(n)); };

    showView(views.title, kind == NoticeLayout::PlainText);
    showView(
        views.picture, kind == NoticeLayout::PictureWithText || kind == NoticeLayout::PictureOnly);
    showView(
        views.richText, kind == NoticeLayout::PictureWithText || kind == NoticeLayout::PlainText);
    showView(views.textArea, kind != NoticeLayout::Nothing);

    tk::LayoutParams picture = kind == NoticeLayout::PictureOnly
        ? s.getRelaLayoutParams(MATCH_PARENT, MATCH_PARENT)
        : s.getRelaLayoutParams(MATCH_PARENT, NOTICE_PICTURE_HEIGHT);
    picture.addRule(ALIGN_PARENT_TOP);
    picture.margins.top = m(NOTICE_PICTURE_TOP);
    if (kind == NoticeLayout::PictureOnly) {
        if (buttonShown)
            picture.addRule(ABOVE, noticeExchangeBtnID);
        else
            picture.addRule(ALIGN_PARENT_BOTTOM);
    }
    views.picture->setLayoutParams(picture);

    // The text area sits below whatever is above it and, with the button shown, right on the
    // button: it is drawn over the button, so it must never reach into the button's place.
    tk::LayoutParams area = s.getRelaLayoutMatchParentParams();
    area.margins.left = m(NOTICE_TEXT_SIDE);
    area.margins.right = m(NOTICE_TEXT_SIDE);
    area.margins.top = m(NOTICE_TEXT_TOP);
    // Only PlainText shows the title, so the text hangs below it there. With PictureWithText it
    // hangs below the picture, whose top margin of 10 and height of 190 start the text at 10 + 190
    // + 10 = 210 design pixels.
    area.addRule(BELOW, kind == NoticeLayout::PlainText ? noticeADTitleID : noticeImageID);
    if (buttonShown) {
        area.addRule(ABOVE, noticeExchangeBtnID);
    } else {
        area.addRule(ALIGN_PARENT_BOTTOM);
        area.margins.bottom = m(NOTICE_TEXT_BOTTOM_WITHOUT_BUTTON);
    }
    views.textArea->setLayoutParams(area);
}

}  // namespace opsui
