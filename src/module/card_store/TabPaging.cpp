/*
 * Works out which page of tabs is current, which arrows show and where the list scrolls.
 * firstDisplay gives the starting values, refresh reconciles them with a new card count and
 * selection, and previous and next step the index. The caller keeps page and page count and passes
 * them back in; left and right work on pixel offsets alone.
 */
#include "module/card_store/TabPaging.h"

#include <limits>

namespace opsui {

namespace {

constexpr int EDGE_START = 1;
constexpr int EDGE_END = 2;
constexpr int EDGE_BETWEEN = 5;

}  // namespace

int TabPaging::pageCount(std::size_t cards) {
    // Rounds up by the remainder: 11 cards give 2 full pages plus 1, so 3.
    const std::size_t pages = cards / PAGE_SIZE + (cards % PAGE_SIZE != 0 ? 1 : 0);
    constexpr auto top = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return static_cast<int>(pages > top ? top : pages);
}

TabPaging::FirstDisplay TabPaging::firstDisplay(std::size_t cards) {
    FirstDisplay out;
    // Up to five cards leave pageAll at 0, while pageCount gives 1 for them, so a following
    // refresh sees a changed count.
    if (cards > static_cast<std::size_t>(PAGE_SIZE)) {
        out.pageAll = pageCount(cards);
        out.showNext = true;
    }
    return out;
}

TabPaging::Refresh TabPaging::refresh(std::size_t cards, int position, int oldPageAll, int oldPage) {
    Refresh out;
    out.pageAll = pageCount(cards);
    // Signed, because n - PAGE_SIZE goes below zero for fewer than five cards and would wrap as
    // size_t.
    const long long n = static_cast<long long>(cards);
    const long long p = position;
    // A selection among the last five or on the first page (past its first tab) keeps the page
    // the player left, as long as the number of pages is the same.
    const bool keepPage = out.pageAll == oldPageAll && ((n - PAGE_SIZE <= p && p <= n - 1) || (1 <= p && p <= 4));
    // With 12 cards and 3 pages before and after, position 8 keeps the old page, while position 6
    // moves to page 1.
    out.page = keepPage ? oldPage : (position < 0 ? 0 : position / PAGE_SIZE);
    out.unchanged = out.pageAll == oldPageAll && out.page == oldPage;
    if (!out.unchanged) {
        if (out.page == 0 && out.pageAll > 0) out.scroll = Refresh::Scroll::ToStart;
        if (out.page > 0 && out.pageAll > 1) out.scroll = Refresh::Scroll::ToPage;
    }
    out.showNext = out.pageAll > 1 && out.page < out.pageAll - 1;
    out.showPrevious = out.page > 0 && out.pageAll > 1;
    return out;
}

TabPaging::Arrow TabPaging::arrowsFor(int page, int pageAll) {
    Arrow out;
    out.page = page;
    // Of 3 pages, page 0 shows only next, page 1 both and page 2 only previous; a negative page
    // shows neither.
    out.showPrevious = page > 0;
    out.showNext = page >= 0 && page < pageAll - 1;
    return out;
}

TabPaging::Arrow TabPaging::previous(bool hasCards, int page, int pageAll) {
    if (hasCards && pageAll > 0) --page;
    return arrowsFor(page, pageAll);
}

TabPaging::Arrow TabPaging::next(bool hasCards, int page, int pageAll) {
    if (hasCards && pageAll > 0) ++page;
    return arrowsFor(page, pageAll);
}

TabPaging::Scroll TabPaging::left(double x, double width) {
    if (x < width) return {0, EDGE_START};
    return {x - width, EDGE_BETWEEN};
}

TabPaging::Scroll TabPaging::right(double itemCount, double x, double width) {
    const double end = itemCount * width / PAGE_SIZE;
    // Steps a full width only if more than another width remains after it. With 12 tabs and width
    // 790, end is 1896: from 0 it goes to 790, and from 790, with 316 left, to 1896.
    if (width < end - (x + width)) return {x + width, EDGE_BETWEEN};
    return {end, EDGE_END};
}

}  // namespace opsui
