/*
 * Checks how overlapping spans resolve into one style per character, how a layout copes with a
 * span on each of many characters, and which input a text view refuses. The span tests pass
 * through stylesOf, which lays the text out and flattens the runs again, so results compare by
 * index however characters are grouped into runs. The limits test needs no layout: it only sets
 * text and sizes on a view.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/Limits.h"
#include "toolkit/TextLayout.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/TextView.h"
#include "toolkit/ToolkitError.h"
#include "ToolkitTestContext.h"

namespace tk {
namespace {

// The style of every character of a one-line layout, in order.
std::vector<TextStyle> stylesOf(const SpannedText& text) {
    FixedWidthTextMeasurer measurer;
    TextLayout::Options o;
    o.base.sizePx = 10;
    o.base.color = Color::BLACK;
    o.linkColor = Color::BLUE;
    const TextLayout layout(text, o, measurer);
    std::vector<TextStyle> out;
    for (const auto& line : layout.lines()) {
        for (const auto& run : line.runs) {
            // Counts bytes, not characters, so an index into the result matches a character only
            // for ASCII text.
            for (std::size_t i = 0; i < run.text.size(); ++i) out.push_back(run.style);
        }
    }
    return out;
}

TEST(TextLayoutSpansTest, overlapping_spans_give_each_character_the_latest_of_each_kind) {
    SpannedText text("abcdefgh");
    text.setForegroundColor(0, 6, Color::RED);
    text.setUrl(2, 4, "u");                       // later than the red: blue and underlined
    text.setForegroundColor(3, 5, Color::GREEN);  // later than the link: green, still underlined
    text.setRelativeSize(1, 8, 2);
    // The later factor replaces the earlier one instead of multiplying it: c is 10 * 0.5 = 5 px,
    // where stacking would give 10 * 2 * 0.5 = 10.
    text.setRelativeSize(2, 3, 0.5f);
    text.setBold(6, 8);
    text.setBackgroundColor(0, 2, Color::YELLOW);
    text.setBold(7, 7);  // empty: no effect
    const auto styles = stylesOf(text);
    ASSERT_EQ(styles.size(), 8u);
    struct Expected {
        ColorInt color;
        float size;
        bool bold;
        bool underline;
        bool background;
    };
    const Expected expected[] = {
        {Color::RED, 10, false, false, true},   // a
        {Color::RED, 20, false, false, true},   // b
        {Color::BLUE, 5, false, true, false},   // c
        {Color::GREEN, 20, false, true, false}, // d
        {Color::GREEN, 20, false, false, false},// e
        {Color::RED, 20, false, false, false},  // f
        {Color::BLACK, 20, true, false, false}, // g
        {Color::BLACK, 20, true, false, false}, // h
    };
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(std::string(1, "abcdefgh"[i]));
        EXPECT_EQ(styles[i].color, expected[i].color);
        EXPECT_EQ(styles[i].sizePx, expected[i].size);
        EXPECT_EQ(styles[i].bold, expected[i].bold);
        EXPECT_EQ(styles[i].underline, expected[i].underline);
        EXPECT_EQ(styles[i].background.has_value(), expected[i].background);
    }
}

TEST(TextLayoutSpansTest, a_span_per_character_lays_out_each_in_its_own_colour) {
    const int n = 40000;
    SpannedText text(std::string(static_cast<std::size_t>(n), 'x'));
    // The index stays below 2^24, so it never reaches the alpha byte and no two neighbours share a
    // colour that would let them join into one run.
    for (int i = 0; i < n; ++i) text.setForegroundColor(i, i + 1, 0xFF000000u | static_cast<ColorInt>(i));
    const auto styles = stylesOf(text);
    ASSERT_EQ(styles.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(styles[12345].color, 0xFF000000u | 12345u);
}

TEST(TextLayoutSpansTest, a_text_view_refuses_a_text_past_its_limit_and_keeps_the_one_it_had) {
    test::ToolkitTestContext ctx;
    TextView view(ctx.context);
    view.setText("kept");
    const std::string longest(limits::MAX_TEXT_BYTES, 'a');
    EXPECT_NO_THROW(view.setText(longest));
    // Puts the short text back, so the final check can tell a kept text from the longest one
    // accepted just before.
    view.setText("kept");
    EXPECT_THROW(view.setText(longest + "a"), ToolkitError);
    EXPECT_THROW(view.setText(SpannedText(longest + "a")), ToolkitError);
    EXPECT_EQ(view.text(), "kept");
    // NaN needs its own case: it compares false with any bound, so a plain range test can let it
    // through.
    for (float bad : {-1.0f, 1e9f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(view.setTextSize(TextUnit::Px, bad), ToolkitError);
    }
}

}  // namespace
}  // namespace tk
