#pragma once
// The arithmetic of the store's tab pages: five tabs to a page, the page index and count at the
// first display and at a refresh, the arrows, and the two paging callbacks of the tab list.
// Pages are counted from 0; offsets are device pixels. Pure functions, no views.

#include <cstddef>

namespace opsui {

class TabPaging {
public:
    static constexpr int PAGE_SIZE = 5;
    /// One page step of the tab list in design pixels: five tabs of 158 and the gaps.
    static constexpr double PAGE_STEP = 790;

    /// ⌈cards / 5⌉, held at the largest int.
    static int pageCount(std::size_t cards);

    /// The first display: page 0; a page count and the next-page arrow only past one page.
    struct FirstDisplay {
        int page = 0;
        int pageAll = 0;
        bool showNext = false;
    };
    static FirstDisplay firstDisplay(std::size_t cards);

    /// A refresh with the selection at `position`, from the old page count and index.
    struct Refresh {
        enum class Scroll { None, ToStart, ToPage };
        int page = 0;
        int pageAll = 0;
        bool unchanged = false;  // neither count nor index moved: nothing is stored or scrolled
        Scroll scroll = Scroll::None;
        bool showNext = false;
        bool showPrevious = false;
    };
    static Refresh refresh(std::size_t cards, int position, int oldPageAll, int oldPage);

    /// A tap on the previous-page or next-page arrow.
    struct Arrow {
        int page = 0;
        bool showPrevious = false;
        bool showNext = false;
    };
    static Arrow previous(bool hasCards, int page, int pageAll);
    static Arrow next(bool hasCards, int page, int pageAll);

    /// Where a paging callback scrolls and the edge code it reports (1 start, 2 end, 5 between).
    struct Scroll {
        double x = 0;
        int edge = 0;
    };
    /// One list width back from `x`, or to 0 within the first width.
    static Scroll left(double x, double width);
    /// One list width on from `x`, or to the end of `itemCount` tabs of width / 5 when that is nearer.
    static Scroll right(double itemCount, double x, double width);

private:
    static Arrow arrowsFor(int page, int pageAll);
};

}  // namespace opsui
