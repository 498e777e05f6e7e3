// Text layout and text views with the fixed-width font: at 10 px an ASCII character is 5 px wide,
// any other character 10 px; top -9.5, ascent -8, descent 2, bottom 2.5.

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/Button.h"
#include "toolkit/EditText.h"
#include "toolkit/LinearLayout.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextLayout.h"
#include "toolkit/TextView.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/ToolkitTestContext.h"

namespace tk {
namespace {

// Joins the runs of a line, so span boundaries don't show in the result. A line without runs still
// yields an empty string, which keeps the empty line after a trailing newline in the count.
std::vector<std::string> lineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.lines()) {
        std::string text;
        for (const auto& run : line.runs) text += run.text;
        out.push_back(text);
    }
    return out;
}

// A negative width stands for unbounded, as the rows with -1 rely on.
TextLayout::Options px10(float width) {
    TextLayout::Options o;
    o.base.sizePx = 10;
    o.width = width;
    return o;
}

// Returns the text operations in drawing order and drops the others, such as clips. The view must
// have been measured and laid out first, since the positions checked here come from that.
std::vector<TextRunOp> textRuns(View& view) {
    DisplayList list;
    view.draw(list, 0);
    std::vector<TextRunOp> runs;
    for (const auto& op : list.ops) {
        if (const auto* run = std::get_if<TextRunOp>(&op)) runs.push_back(*run);
    }
    return runs;
}

// Googletest builds a new fixture for each test, so changed metrics or a moved looper don't leak
// into the next one. Views are locals of the test body and are gone before env is destroyed.
class TextTest : public ::testing::Test {
protected:
    std::shared_ptr<TextView> textView(const std::string& text) {
        auto view = std::make_shared<TextView>(env.context);
        // Given in pixels, because the context's density of 3 would scale the other units and the
        // widths worked out in these tests assume 10 px.
        view->setTextSize(TextUnit::Px, 10);
        view->setText(text);
        return view;
    }
    // Gives the view exactly the size it asked for, as a parent would. Call it again after
    // changing text, gravity or padding and before reading sizes, runs or positions.
    static void measureAndLayout(View& view, MeasureSpec w, MeasureSpec h) {
        view.measure(w, h);
        view.layout(0, 0, view.measuredWidth(), view.measuredHeight());
    }
    test::ToolkitTestContext env;
};

// Widths decide each row. "hello world" takes 55 of 60 px and " foo" would make 75; the space at
// the break is dropped. Three CJK characters take 30 of 35 px. In the punctuation row 中文 fills 20
// of 25 px, but the comma would then start the next line, so 文 moves down with it. "ab中" is 5 + 5
// + 10 = 20 px, leaving no room for 文.
TEST_F(TextTest, lines_break_at_spaces_newlines_between_cjk_characters_and_inside_overlong_words) {
    struct Row {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    } rows[] = {
        {"at the last space that fits", "hello world foo", 60, {"hello world", "foo"}},
        {"a newline starts a line", "abc\ndef", 1000, {"abc", "def"}},
        {"a trailing newline leaves an empty line", "abc\n", 1000, {"abc", ""}},
        {"between any two CJK characters", "中文字符测试", 35, {"中文字", "符测试"}},
        {"closing punctuation never starts a line", "中文，字符", 25, {"中", "文，", "字符"}},
        {"between Latin and CJK", "ab中文", 25, {"ab中", "文"}},
        {"a word wider than the line is cut", "abcdefghij", 20, {"abcd", "efgh", "ij"}},
        {"unbounded width never wraps", "hello world foo", -1, {"hello world foo"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TextLayout layout(SpannedText(r.text), px10(r.width), env.text);
        EXPECT_EQ(lineTexts(layout), r.lines);
    }
}

// The ellipsis is not ASCII, so it costs 10 px. At width 30 that leaves 20 px, or four letters,
// hence "hell…"; at width 20 it leaves two, hence "bb…". A text that exactly fills the width, like
// "hello" at 25, is not cut.
TEST_F(TextTest, single_line_max_lines_and_end_ellipsis) {
    struct Row {
        const char* name;
        std::string text;
        float width;
        bool singleLine;
        int maxLines;
        TruncateAt ellipsize;
        std::vector<std::string> lines;
        // Counts the lines before maxLines hides any: "aaa bbb ccc" at 20 px wraps to 3 although 2
        // are shown.
        int totalLines;
    } rows[] = {
        {"single line shows newlines as spaces", "abc\ndef", 1000, true, INT_MAX, TruncateAt::None, {"abc def"}, 1},
        {"single line keeps the longest prefix that fits with the ellipsis", "hello world", 30, true, INT_MAX,
            TruncateAt::End, {"hell…"}, 1},
        {"single line that fits is not ellipsized", "hello", 25, true, INT_MAX, TruncateAt::End, {"hello"}, 1},
        {"single line without ellipsis is kept whole (clipped when drawn)", "hello world", 30, true, INT_MAX,
            TruncateAt::None, {"hello world"}, 1},
        {"the last allowed line ends in an ellipsis when text follows", "aaa bbb ccc", 20, false, 2,
            TruncateAt::End, {"aaa", "bb…"}, 3},
        {"max lines without ellipsis hides the rest", "aaa bbb ccc", 20, false, 2, TruncateAt::None,
            {"aaa", "bbb"}, 3},
        {"max lines one still breaks at a newline", "ab\ncd", 1000, false, 1, TruncateAt::None, {"ab"}, 2},
        {"text within max lines is left alone", "aaa bbb", 20, false, 2, TruncateAt::End, {"aaa", "bbb"}, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto o = px10(r.width);
        o.singleLine = r.singleLine;
        o.maxLines = r.singleLine ? 1 : r.maxLines;
        o.ellipsize = r.ellipsize;
        TextLayout layout(SpannedText(r.text), o, env.text);
        EXPECT_EQ(lineTexts(layout), r.lines);
        EXPECT_EQ(layout.totalLineCount(), r.totalLines);
    }
}

// The extra below a line is its own height * (1.5 - 1) + 2. The first line is 9.5 + 2 = 11.5 px
// high with its top padding, so it gets 7.75; the middle one is 10 px high and gets 7. The last is
// 8 + 2.5 = 10.5 px and gets none.
TEST_F(TextTest, line_spacing_goes_below_every_line_but_the_last_and_font_padding_on_the_outer_lines) {
    auto o = px10(1000);
    o.spacingAdd = 2;
    o.spacingMult = 1.5f;
    TextLayout padded(SpannedText("a\nb\nc"), o, env.text);
    ASSERT_EQ(padded.lines().size(), 3u);
    EXPECT_FLOAT_EQ(padded.lines()[0].baseline, 9.5f);
    EXPECT_FLOAT_EQ(padded.lines()[0].bottom, 11.5f + 7.75f);
    EXPECT_FLOAT_EQ(padded.lines()[1].baseline, 19.25f + 8);
    EXPECT_FLOAT_EQ(padded.lines()[1].bottom, 19.25f + 17);
    EXPECT_FLOAT_EQ(padded.height(), 36.25f + 10.5f);

    // Without padding the outer lines use ascent and descent too, so all three are 10 px high: 10
    // + 7, 10 + 7 and 10.
    o.includeFontPadding = false;
    TextLayout tight(SpannedText("a\nb\nc"), o, env.text);
    EXPECT_FLOAT_EQ(tight.lines()[0].baseline, 8);
    EXPECT_FLOAT_EQ(tight.height(), 17 + 17 + 10);
}

TEST_F(TextTest, wrap_content_size_is_the_widest_unwrapped_line_capped_and_rewrapped) {
    auto view = textView("hello world");
    view->setPadding(3, 3, 3, 3);
    measureAndLayout(*view, MeasureSpec::atMost(1000), MeasureSpec::atMost(1000));
    EXPECT_FLOAT_EQ(view->measuredWidth(), 55 + 6);
    EXPECT_FLOAT_EQ(view->measuredHeight(), 12 + 6);

    // Padding leaves 34 px for text, so the 55 px line wraps. The view then keeps the full 40 px
    // it was offered instead of shrinking to the 25 px of its widest wrapped line.
    measureAndLayout(*view, MeasureSpec::atMost(40), MeasureSpec::atMost(1000));
    EXPECT_FLOAT_EQ(view->measuredWidth(), 40);
    EXPECT_EQ(lineTexts(*view->layout()), (std::vector<std::string>{"hello", "world"}));
    EXPECT_FLOAT_EQ(view->measuredHeight(), 11.5f + 10.5f + 6);

    view->setText("a b c");
    view->setMaxLines(2);
    // 10 px of content hold one letter, since "a b" needs 15, so the text wraps to three lines.
    // The second is the last one shown and takes the bottom padding: 11.5 + 10.5.
    measureAndLayout(*view, MeasureSpec::atMost(10 + 6), MeasureSpec::unspecified());
    EXPECT_FLOAT_EQ(view->measuredHeight(), 11.5f + 10.5f + 6) << "only the shown lines count";

    view->setMaxLines(INT_MAX);
    view->setText("abcdefghij");
    // An em is the text size, so the limit is 3 * 10 = 30 px of content, and the 50 px word is cut
    // to fit it.
    view->setMaxEms(3);
    measureAndLayout(*view, MeasureSpec::atMost(1000), MeasureSpec::unspecified());
    EXPECT_FLOAT_EQ(view->measuredWidth(), 30 + 6);

    view->setText("one");
    // Reserves height for lines the text doesn't fill: 12 px for the real line and 10 for each of
    // the two missing ones. The em limit still applies, but "one" is only 15 px wide.
    view->setLines(3);
    measureAndLayout(*view, MeasureSpec::atMost(1000), MeasureSpec::unspecified());
    EXPECT_FLOAT_EQ(view->measuredHeight(), 12 + 2 * 10 + 6);
}

TEST_F(TextTest, text_size_is_in_scale_independent_units) {
    TextView view(env.context);
    view.setTextSize(14);
    EXPECT_FLOAT_EQ(view.textSizePx(), 42);  // scaledDensity 3
    // The metrics are changed in a copy and handed back to the context, and the size is set again
    // afterwards so that it is converted at the new scale.
    DisplayMetrics large = env.context.displayMetrics();
    large.scaledDensity = 3 * 1.15f;
    env.context.setDisplayMetrics(large);
    view.setTextSize(14);
    EXPECT_FLOAT_EQ(view.textSizePx(), 14 * 3 * 1.15f);
    // Dip uses density, which is still 3, so the enlarged font scale has no effect: 14 * 3 = 42.
    view.setTextSize(TextUnit::Dip, 14);
    EXPECT_FLOAT_EQ(view.textSizePx(), 42);
}

// The text block is 15 x 12 px in a 100 x 40 view. Centred, it starts at (100 - 15) / 2 = 42.5 and
// (40 - 12) / 2 = 14; at the bottom right, at 85 and 28. The baseline lies 9.5 px below the
// block's top.
TEST_F(TextTest, gravity_places_the_lines_and_moves_the_baseline) {
    auto view = textView("abc");
    view->setGravity(Gravity::CENTER);
    measureAndLayout(*view, MeasureSpec::exactly(100), MeasureSpec::exactly(40));
    auto runs = textRuns(*view);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0].x, 42.5f);
    EXPECT_FLOAT_EQ(runs[0].baseline, 14 + 9.5f);
    EXPECT_FLOAT_EQ(view->baseline(), 14 + 9.5f);

    view->setGravity(Gravity::BOTTOM | Gravity::RIGHT);
    measureAndLayout(*view, MeasureSpec::exactly(100), MeasureSpec::exactly(40));
    runs = textRuns(*view);
    EXPECT_FLOAT_EQ(runs[0].x, 85);
    EXPECT_FLOAT_EQ(runs[0].baseline, 28 + 9.5f);
}

TEST_F(TextTest, spans_style_exactly_their_utf16_range_and_later_spans_win) {
    SpannedText price("Price: 100 coins");
    // The end is exclusive: 7 to 10 covers "100". The seven characters before it put that run at x
    // = 35.
    price.setForegroundColor(7, 10, Color::RED);
    auto view = textView("");
    view->setTextColor(Color::WHITE);
    view->setText(price);
    measureAndLayout(*view, MeasureSpec::atMost(1000), MeasureSpec::atMost(1000));
    auto runs = textRuns(*view);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Price: ");
    EXPECT_EQ(runs[0].color, Color::WHITE);
    EXPECT_EQ(runs[1].text, "100");
    EXPECT_EQ(runs[1].color, Color::RED);
    EXPECT_FLOAT_EQ(runs[1].x, 35);
    EXPECT_FLOAT_EQ(runs[1].width, 15);
    EXPECT_EQ(runs[2].text, " coins");
    EXPECT_EQ(runs[2].color, Color::WHITE);

    SpannedText layered("Price");
    layered.setForegroundColor(0, 5, Color::BLUE);
    layered.setForegroundColor(2, 4, 0x80FF0000);
    // Bold begins where the red ends, so "e" forms a run of its own; spans of different kinds add
    // up instead of replacing each other.
    layered.setBold(4, 5);
    view->setText(layered);
    measureAndLayout(*view, MeasureSpec::atMost(1000), MeasureSpec::atMost(1000));
    runs = textRuns(*view);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Pr");
    EXPECT_EQ(runs[0].color, Color::BLUE);
    EXPECT_EQ(runs[1].text, "ic");
    EXPECT_EQ(runs[1].color, 0x80FF0000u) << "alpha is kept";
    EXPECT_EQ(runs[2].text, "e");
    EXPECT_TRUE(runs[2].bold);

    // UTF-16 offsets: a CJK character is one unit, an emoji two.
    SpannedText wide("价格😀100");
    EXPECT_EQ(wide.length(), 7);
    // The two CJK characters take units 0 and 1 and the emoji 2 and 3, so the digits are 4 to 6.
    // In UTF-8 bytes they would start at 10.
    wide.setForegroundColor(4, 7, Color::RED);
    view->setText(wide);
    measureAndLayout(*view, MeasureSpec::atMost(1000), MeasureSpec::atMost(1000));
    runs = textRuns(*view);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "100");
    EXPECT_EQ(runs[1].color, Color::RED);
}

// A range needs 0 <= start <= end <= length, so an empty span at the very end is valid.
TEST_F(TextTest, spans_outside_the_text_are_rejected) {
    SpannedText text("abc");
    EXPECT_THROW(text.setForegroundColor(-1, 2, Color::RED), ToolkitError);
    EXPECT_THROW(text.setForegroundColor(2, 1, Color::RED), ToolkitError);
    EXPECT_THROW(text.setForegroundColor(0, 4, Color::RED), ToolkitError);
    EXPECT_NO_THROW(text.setForegroundColor(3, 3, Color::RED));
    // The refused calls leave nothing behind, while the accepted empty span is stored even though
    // it covers no character.
    EXPECT_EQ(text.spans().size(), 1u);
}

TEST_F(TextTest, ellipsis_and_clipping_reach_the_drawn_runs) {
    auto view = textView("hello world");
    view->setSingleLine(true);
    view->setEllipsize(TruncateAt::End);
    measureAndLayout(*view, MeasureSpec::exactly(30), MeasureSpec::atMost(100));
    auto runs = textRuns(*view);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "hell…");

    view->setEllipsize(TruncateAt::None);
    // The content now runs from x = 2 to 30 - 4 = 26, and the 55 px text overflows it.
    view->setPadding(2, 0, 4, 0);
    measureAndLayout(*view, MeasureSpec::exactly(30), MeasureSpec::atMost(100));
    DisplayList list;
    view->draw(list, 0);
    bool clipped = false;
    for (const auto& op : list.ops) {
        // Each clip overwrites the flag, so the last one in the list decides.
        if (const auto* clip = std::get_if<ClipRectOp>(&op)) clipped = clip->rect == RectF{2, 0, 26, view->height()};
    }
    EXPECT_TRUE(clipped) << "a single line that does not fit is cut at the right padding edge";
}

// At 20 px the baseline lies 19 px below the top, at 10 px it lies 9.5 below, so the small view
// has to start at 19 - 9.5 to match.
TEST_F(TextTest, baselines_line_up_in_relative_and_linear_layouts) {
    auto big = textView("A");
    big->setId(1);
    big->setTextSize(TextUnit::Px, 20);
    auto small = textView("b");
    LayoutParams lp(WRAP_CONTENT, WRAP_CONTENT, LayoutParams::Kind::Relative);
    lp.addRule(RelativeRule::ALIGN_BASELINE, 1);
    // Bottom alignment alone would have put the 12 px high view at 88 in this 100 px parent.
    lp.addRule(RelativeRule::ALIGN_PARENT_BOTTOM);  // ignored: the baseline decides
    RelativeLayout relative(env.context);
    relative.addView(big);
    relative.addView(small, lp);
    measureAndLayout(relative, MeasureSpec::exactly(200), MeasureSpec::exactly(100));
    EXPECT_FLOAT_EQ(small->top(), 19 - 9.5f);

    // Takes both views out of the first parent before the row adopts them.
    relative.removeAllViews();
    LinearLayout row(env.context);
    row.addView(big);
    row.addView(small);
    measureAndLayout(row, MeasureSpec::atMost(200), MeasureSpec::atMost(100));
    EXPECT_FLOAT_EQ(big->top(), 0);
    EXPECT_FLOAT_EQ(small->top(), 19 - 9.5f);
    // The big view sets the height with 19 + 5 = 24; the small one, shifted down, ends at 9.5 + 12
    // = 21.5.
    EXPECT_FLOAT_EQ(row.measuredHeight(), 24);

    row.setBaselineAligned(false);
    measureAndLayout(row, MeasureSpec::atMost(200), MeasureSpec::atMost(100));
    EXPECT_FLOAT_EQ(small->top(), 0);
}

TEST_F(TextTest, buttons_click_on_the_first_tap_and_edit_texts_focus_first) {
    auto button = std::make_shared<Button>(env.context);
    auto edit = std::make_shared<EditText>(env.context);
    int buttonClicks = 0;
    int editClicks = 0;
    button->setOnClickListener([&](View&) { ++buttonClicks; });
    edit->setOnClickListener([&](View&) { ++editClicks; });
    // Two taps tell the widgets apart: the button clicks on both and never takes focus, while the
    // edit text spends the first on gaining focus and clicks only on the second.
    for (View* v : {static_cast<View*>(button.get()), static_cast<View*>(edit.get())}) {
        measureAndLayout(*v, MeasureSpec::exactly(100), MeasureSpec::exactly(40));
        for (int tap = 0; tap < 2; ++tap) {
            v->dispatchTouchEvent({MotionEvent::Action::Down, 10, 10});
            v->dispatchTouchEvent({MotionEvent::Action::Up, 10, 10});
            // Lets anything the tap left due on the looper run before the next tap and before the
            // counts are read.
            env.looper.runDue();
        }
    }
    EXPECT_EQ(buttonClicks, 2);
    EXPECT_FALSE(button->isFocused());
    EXPECT_EQ(editClicks, 1);
    EXPECT_TRUE(edit->isFocused());
    EXPECT_EQ(button->gravity(), Gravity::CENTER);
}

TEST_F(TextTest, an_empty_field_measures_and_draws_its_hint) {
    auto edit = std::make_shared<EditText>(env.context);
    edit->setTextSize(TextUnit::Px, 10);
    edit->setHint("name");
    edit->setHintTextColor(Color::GRAY);
    measureAndLayout(*edit, MeasureSpec::atMost(1000), MeasureSpec::atMost(1000));
    // Four letters at 5 px: the hint stands in for the missing text when measuring as well as when
    // drawing.
    EXPECT_FLOAT_EQ(edit->measuredWidth(), 20);
    auto runs = textRuns(*edit);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "name");
    EXPECT_EQ(runs[0].color, Color::GRAY);
    EXPECT_NE(edit->describe().find("EditText"), std::string::npos);
}

TEST_F(TextTest, describe_names_the_type_text_colour_and_size) {
    auto view = textView("金币 100");
    view->setTextColor(0xFFF8F8F8);
    const std::string line = view->describe();
    // A search backwards from position 0 can only match there, so this tests that the line starts
    // with the type name.
    EXPECT_EQ(line.rfind("TextView{", 0), 0u) << line;
    EXPECT_NE(line.find("text=\"金币 100\""), std::string::npos) << line;
    EXPECT_NE(line.find("#FFF8F8F8"), std::string::npos) << line;
    EXPECT_NE(line.find("textSize=10.00"), std::string::npos) << line;
}

// Six digits get full alpha, eight carry their own in front. Case doesn't matter for digits or
// names, but surrounding spaces, the short three and four digit forms and names outside the list
// throw.
TEST(ColorParsing, accepts_only_six_or_eight_hex_digits_and_the_listed_names) {
    struct Row {
        const char* text;
        bool ok;
        // Not read when ok is false; those rows hold 0 as a filler.
        ColorInt value;
    } rows[] = {
        {"#80FF0000", true, 0x80FF0000}, {"#ff8800", true, 0xFFFF8800}, {"#FfAa00", true, 0xFFFFAA00},
        {"green", true, 0xFF00FF00}, {"GREEN", true, 0xFF00FF00}, {"lightgrey", true, 0xFFCCCCCC},
        {"aqua", true, 0xFF00FFFF}, {"gray", true, 0xFF888888},
        {"#F00", false, 0}, {"#8F00", false, 0}, {"#12345", false, 0}, {"#123456789", false, 0},
        {" #FFFFFF", false, 0}, {"#FFFFFF ", false, 0}, {"#GG0000", false, 0}, {"transparent", false, 0},
        {"", false, 0}, {"#", false, 0}, {"orange", false, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        if (r.ok) {
            EXPECT_EQ(Color::parseColor(r.text), r.value);
        } else {
            EXPECT_THROW(Color::parseColor(r.text), ToolkitError);
        }
    }
}

}  // namespace
}  // namespace tk
