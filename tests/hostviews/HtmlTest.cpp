/*
 * Compares the text and the styled ranges read from small pieces of HTML with the expected ones.
 * Most cases sit in one table, where helpers build the expected spans. Separate tests cover nested
 * colours, which need a layout to resolve, and markup that is broken or nested very deep.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hostviews/Html.h"
#include "toolkit/TextLayout.h"
#include "toolkit/TextMeasurer.h"

namespace hostviews {
namespace {

using tk::Span;
using tk::SpanKind;

// The end is exclusive: Bold from 1 to 3 covers "bo" in "xbost".
Span span(SpanKind kind, int start, int end) {
    Span s;
    s.kind = kind;
    s.start = start;
    s.end = end;
    return s;
}
// The colour carries its alpha in the top byte, so #ff8800 in the markup is expected as
// 0xFFFF8800.
Span color(int start, int end, tk::ColorInt c) {
    Span s = span(SpanKind::ForegroundColor, start, end);
    s.color = c;
    return s;
}
Span url(int start, int end, std::string address) {
    Span s = span(SpanKind::Url, start, end);
    s.url = std::move(address);
    return s;
}

// The spans are compared as a list, so their order counts as well as their content.
struct Case {
    const char* name;
    const char* html;
    std::string text;
    std::vector<Span> spans;
};

TEST(HtmlTest, converts_the_subset_to_text_and_spans) {
    // Offsets refer to the resulting text, not to the markup. In the UTF-16 case the two Chinese
    // characters take one unit each and the emoji two, so the bold character starts at 4. In the
    // whitespace case runs of spaces and line feeds shrink to one space, but the tab stays. The
    // name "green" means full green here, not the darker CSS colour.
    const Case cases[] = {
        {"br", "a<br>b<br/>c", "a\nb\nc", {}},
        {"bold", "x<b>bo</b><strong>st</strong>", "xbost", {span(SpanKind::Bold, 1, 3), span(SpanKind::Bold, 3, 5)}},
        {"font colour", "<font color=\"#ff8800\">or</font>", "or", {color(0, 2, 0xFFFF8800)}},
        {"font colour name", "<font color=\"green\">g</font>", "g", {color(0, 1, 0xFF00FF00)}},
        {"alpha is forced opaque", "<font color=\"#00112233\">t</font>", "t", {color(0, 1, 0xFF112233)}},
        {"bad colour keeps the text", "a<font color=\"#12\">b</font><font color=\"nope\">c</font>", "abc", {}},
        {"link", "go <a href=\"https://x.test/a?b=1&amp;c=2\">here</a>!", "go here!",
            {url(3, 7, "https://x.test/a?b=1&c=2")}},
        {"paragraphs", "<p>one</p><p>two</p>", "one\n\ntwo\n\n", {}},
        {"div between text", "x<div>y</div>z", "x\n\ny\n\nz", {}},
        {"a block after a break adds one line feed", "a<br><p>b</p>", "a\n\nb\n\n", {}},
        {"whitespace collapses", "  a \n\t b  \r\n c ", "a \t b c ", {}},
        {"whitespace after a break is dropped", "a<br>   b", "a\nb", {}},
        {"whitespace runs across tags", "a <b> b</b>", "a b", {span(SpanKind::Bold, 2, 3)}},
        {"entities", "&lt;&amp;&gt;&quot;a&nbsp;&nbsp;b", "<&>\"a\u00A0\u00A0b", {}},
        {"offsets count UTF-16 units", "中文😀<b>粗</b>", "中文😀粗", {span(SpanKind::Bold, 4, 5)}},
        {"unknown tags keep their text", "<span>k</span><custom>m</custom>", "km", {}},
        {"empty elements give no span", "a<b></b><a href=\"u\"></a>b", "ab", {}},
        {"image placeholder", "a<img src=\"x.png\">b", "a\uFFFCb", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tk::SpannedText out = Html::fromHtml(c.html);
        EXPECT_EQ(out.text(), c.text);
        EXPECT_EQ(out.spans(), c.spans);
    }
}

// The colour a layout gives the first character of the text.
tk::ColorInt firstColor(const tk::SpannedText& text) {
    tk::FixedWidthTextMeasurer measurer;
    tk::TextLayout::Options options;
    // The at() calls below throw if the layout has no line or no run, so an empty text fails the
    // test instead of reading out of bounds.
    options.base.sizePx = 20;
    tk::TextLayout layout(text, options, measurer);
    return layout.lines().at(0).runs.at(0).style.color;
}

TEST(HtmlTest, the_inner_of_nested_colours_wins) {
    // Both colours apply to the "i", so the test asks the layout which of them the character ends
    // up with.
    const auto text = Html::fromHtml(R"(<font color="#ff0000"><font color="#0000ff">i</font>o</font>)");
    EXPECT_EQ(firstColor(text), 0xFF0000FF);
}

TEST(HtmlTest, malformed_markup_still_gives_its_text) {
    const auto text = Html::fromHtml("<b>open <font color=\"#ff0000\">and <br/> left");
    // The space after the break is dropped while the one before it stays, and the unclosed tags
    // lose no text.
    EXPECT_EQ(text.text(), "open and \nleft");
    EXPECT_EQ(Html::fromHtml("").text(), "");
}

// Tags past the depth limit are left out (HtmlLimitsTest); the text inside them stays, and so do the
// spans of the elements within the limit around it.
TEST(HtmlTest, tags_nested_far_deeper_than_a_call_stack_still_give_their_text_and_the_outer_spans) {
    std::string html = "<b>";
    for (int i = 0; i < 10000; ++i) html += "<div>";
    // The u lies below 10,000 divs and is left out, while the b opened first is within the limit
    // and keeps its span. The nested divs together end the text with a single pair of line feeds.
    html += "<u>deep</u>";
    const auto text = Html::fromHtml(html);
    EXPECT_EQ(text.text(), "deep\n\n");
    ASSERT_EQ(text.spans().size(), 1u);
    EXPECT_EQ(text.spans()[0].kind, SpanKind::Bold);
    EXPECT_EQ(text.spans()[0].start, 0);
}

}  // namespace
}  // namespace hostviews
