// The arithmetic of the store's tab pages, as tables: the page after a refresh, the arrows after a
// tap, and where the paging callbacks scroll.

#include <gtest/gtest.h>

#include "module/card_store/TabPaging.h"

namespace opsui {
namespace {

using Scroll = TabPaging::Refresh::Scroll;

// Up to five cards the page count stays 0, not 1. Beyond that it is the number of cards divided by
// five and rounded up: 6 gives 2, 11 gives 3 and 500 gives 100.
TEST(CardStorePagingTest, the_first_display_counts_pages_only_past_five_cards) {
    struct Case {
        std::size_t cards;
        int pageAll;
        bool next;
    };
    for (const Case& c : {Case{1, 0, false}, Case{5, 0, false}, Case{6, 2, true}, Case{10, 2, true}, Case{11, 3, true},
             Case{500, 100, true}}) {
        SCOPED_TRACE(c.cards);
        const TabPaging::FirstDisplay first = TabPaging::firstDisplay(c.cards);
        EXPECT_EQ(first.page, 0);
        EXPECT_EQ(first.pageAll, c.pageAll);
        EXPECT_EQ(first.showNext, c.next);
    }
}

// A refresh counts pages by rounding up even for five cards or fewer, so five cards give 1 here
// where the first display gives 0. That difference alone makes the first refresh of a short list
// count as changed.
TEST(CardStorePagingTest, a_refresh_keeps_the_page_only_for_the_same_count_and_a_selection_it_shows) {
    struct Case {
        const char* name;
        std::size_t cards;
        int position, oldPageAll, oldPage;
        int page, pageAll;
        bool unchanged;
        Scroll scroll;
        bool previous, next;
    };
    // Position p lies on page p / 5. With 12 cards, selection 6 belongs to page 1, so page 0 is
    // left. Selection 8 is among the last five, positions 7 to 11, and leaves page 0 as it is.
    const Case cases[] = {
        {"12 cards, selection 6, count kept at 3, page 0: page 1", 12, 6, 3, 0, 1, 3, false, Scroll::ToPage, true, true},
        {"12 cards, selection among the last five keeps page 0", 12, 8, 3, 0, 0, 3, true, Scroll::None, false, true},
        {"12 cards, selection 3 keeps the page the player paged to", 12, 3, 3, 2, 2, 3, true, Scroll::None, true, false},
        {"12 cards, selection 0 goes to page 0", 12, 0, 3, 2, 0, 3, false, Scroll::ToStart, false, true},
        {"the selected card left the list: position 0, back to the first page", 7, 0, 2, 1, 0, 2, false, Scroll::ToStart,
            false, true},
        {"five cards after a first display (count 0): one page", 5, 2, 0, 0, 0, 1, false, Scroll::ToStart, false, false},
        {"six cards after a first display with five: page 0 of 2", 6, 0, 1, 0, 0, 2, false, Scroll::ToStart, false, true},
        {"a new count moves to the selection's page", 11, 7, 2, 0, 1, 3, false, Scroll::ToPage, true, true},
        {"the last page of three", 15, 14, 3, 2, 2, 3, true, Scroll::None, true, false},
        {"one card", 1, 0, 1, 0, 0, 1, true, Scroll::None, false, false},
    };
    // In all rows the arrows follow from the new page: previous is shown when page > 0, next when
    // page < pageAll - 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TabPaging::Refresh r = TabPaging::refresh(c.cards, c.position, c.oldPageAll, c.oldPage);
        EXPECT_EQ(r.page, c.page);
        EXPECT_EQ(r.pageAll, c.pageAll);
        EXPECT_EQ(r.unchanged, c.unchanged);
        EXPECT_EQ(r.scroll, c.scroll);
        EXPECT_EQ(r.showPrevious, c.previous);
        EXPECT_EQ(r.showNext, c.next);
    }
}

// A step needs both cards and pages. Without either the page stays, yet the arrows are still
// worked out from it: page 0 of 2 shows next, page 0 of 0 shows none.
TEST(CardStorePagingTest, the_arrows_step_one_page_and_show_what_is_left) {
    struct Case {
        const char* name;
        bool next;  // else previous
        bool hasCards;
        int page, pageAll;
        int newPage;
        bool previous, nextShown;
    };
    const Case cases[] = {
        {"next from the first of two", true, true, 0, 2, 1, true, false},
        {"previous from the second of two", false, true, 1, 2, 0, false, true},
        {"next in the middle of three", true, true, 0, 3, 1, true, true},
        {"without cards the page stays", true, false, 0, 2, 0, false, true},
        {"without pages the page stays", true, true, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TabPaging::Arrow a = c.next ? TabPaging::next(c.hasCards, c.page, c.pageAll)
                                          : TabPaging::previous(c.hasCards, c.page, c.pageAll);
        EXPECT_EQ(a.page, c.newPage);
        EXPECT_EQ(a.showPrevious, c.previous);
        EXPECT_EQ(a.showNext, c.nextShown);
    }
}

TEST(CardStorePagingTest, the_paging_callbacks_step_a_width_and_stop_at_the_edges) {
    // Five tabs fill the width, so a tab is 790 / 5 = 158 wide and n tabs end at 158n.
    constexpr double w = 790;
    struct Case {
        const char* name;
        bool right;
        double items, x;
        double to;
        int edge;
    };
    // Going right, 11 tabs end at 1738. From 0 the step lands on 790, as two widths, 1580, still
    // lie before the end; from 790 three widths would be 2370, so the target is the end itself.
    // Going left, a start below one width gives edge 1, while exactly one width also lands on 0
    // but gives 5.
    const Case cases[] = {
        {"left within the first width goes to the start", false, 0, 300, 0, 1},
        {"left from one width", false, 0, w, 0, 5},
        {"left from two widths", false, 0, 2 * w, w, 5},
        {"right with 6 tabs from 0: the end 6w/5 is nearer than a width beyond", true, 6, 0, 6 * w / 5, 2},
        {"right with 11 tabs from 0", true, 11, 0, w, 5},
        {"right with 11 tabs from one width reaches the end", true, 11, w, 11 * w / 5, 2},
        {"right with 500 tabs from 0", true, 500, 0, w, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Going left needs no tab count, because the start is at 0 however long the list is.
        const TabPaging::Scroll s = c.right ? TabPaging::right(c.items, c.x, w) : TabPaging::left(c.x, w);
        EXPECT_DOUBLE_EQ(s.x, c.to);
        EXPECT_EQ(s.edge, c.edge);
    }
}

}  // namespace
}  // namespace opsui
