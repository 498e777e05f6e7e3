/*
 * Describes the notice page as data: a root with four children, each tied to its handle in
 * NoticePageViews, and the order in which they are released. The title and the button hang on the
 * parent's edges, while the picture and the text area hang on their neighbours by id. The rules of
 * those last two hold only until the binder lays the page out and replaces them.
 */
#include "module/notice_page/NoticePageTable.h"

#include "module/ids/ViewIds.h"
#include "module/notice_page/NoticePageViews.h"

namespace opsui {

// The table's names are its own: the other screens' tables, compiled with it, use the same ones.
namespace notice_page_table {
namespace {

using namespace tk::RelativeRule;
using V = NoticePageViews;

constexpr double TITLE_WIDTH = 476;
constexpr double TITLE_HEIGHT = 51;
constexpr double TITLE_TEXT_SIZE = 14;
constexpr double BUTTON_WIDTH = 204;
constexpr double BUTTON_HEIGHT = 68;
// Kept both above and below the button, which therefore takes 6 + 68 + 6 = 80 design pixels at the
// bottom of the page.
constexpr double BUTTON_MARGIN = 6;

// The ids given here are the ones the binder's rules name as anchors, so both must change
// together. In the release list the root stands last: the children's pictures are cleared while
// the views still hang in it.
ViewTable makeTable() {
    return ViewTable{
        .root = {.view = handle<&V::root>(),
            .children =
                {
                    {.view = handle<&V::title>(),
                        .id = noticeADTitleID,
                        .picture = pictures::tivoran_notice_title,
                        .size = {TITLE_WIDTH, TITLE_HEIGHT},
                        .rules = {{ALIGN_PARENT_TOP}, {CENTER_HORIZONTAL}},
                        .text = TextStyle{.text = "累计登陆送黄金礼券",
                            .size = TITLE_TEXT_SIZE,
                            .bold = true,
                            .singleLine = true,
                            .ellipsize = tk::TruncateAt::End},
                        .gravity = tk::Gravity::CENTER,
                        .gone = true},
                    {.view = handle<&V::goButton>(),
                        .id = noticeExchangeBtnID,
                        .picture = pictures::tivoran_notice_button,
                        .size = {BUTTON_WIDTH, BUTTON_HEIGHT},
                        .rules = {{ALIGN_PARENT_BOTTOM}, {CENTER_HORIZONTAL}},
                        .margins = {.top = BUTTON_MARGIN, .bottom = BUTTON_MARGIN},
                        .gone = true},
                    {.view = handle<&V::picture>(),
                        .id = noticeImageID,
                        .size = {MATCH_PARENT, NOTICE_PICTURE_HEIGHT},
                        .rules = {{BELOW, noticeADTitleID}},
                        .scaleType = tk::ScaleType::FitXY,
                        .gone = true},
                    {.view = handle<&V::textArea>(),
                        .id = noticeScrollViewID,
                        .rules = {{BELOW, noticeImageID}, {ABOVE, noticeExchangeBtnID}}},
                }},
        .release = {
            {handle<&V::title>(), Release::ClearBitmap},
            {handle<&V::goButton>(), Release::ClearBitmap},
            {handle<&V::picture>(), Release::ClearBitmap},
            {handle<&V::textArea>(), Release::ClearBitmap, true},
            {handle<&V::root>(), Release::RemoveAllViews},
        }};
}

}  // namespace
}  // namespace notice_page_table

// Made on the first call and kept until the program ends, so the reference stays valid and later
// calls share the one table.
const ViewTable& noticePageTable() {
    static const ViewTable table = notice_page_table::makeTable();
    return table;
}

}  // namespace opsui
