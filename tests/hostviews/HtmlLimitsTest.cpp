/*
 * Holds the HTML reader to its limits on length, memory and nesting depth. Markup that is too long
 * or needs too much memory is refused with an error, while tags nested too deep are dropped and
 * their text kept. Other cases make sure that long but shallow markup is not mistaken for deep
 * nesting. The inputs are built by repeating small pieces, and results are judged by the text and
 * the spans that come out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "hostviews/HostViewError.h"
#include "hostviews/Html.h"
#include "toolkit/Limits.h"

namespace hostviews {
namespace {

using ::testing::HasSubstr;

std::string repeat(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// `count` font tags each of its own colour, so that the parser cannot take them for one another.
std::string fonts(int first, int count, const char* after = "") {
    std::string out;
    char tag[40];
    for (int i = first; i < first + count; ++i) {
        // A tag takes 20 characters, so it fits the buffer with room to spare. Number 50, for
        // example, gives the colour #000032.
        std::snprintf(tag, sizeof tag, "<font color=#%06x>", i);
        out += tag;
        out += after;
    }
    return out;
}

// Returns the error's message, or a fixed text when the markup was read, so that a failed match
// shows which of the two happened. An exception of another type passes through and fails the test.
std::string refusal(const std::string& html) {
    try {
        Html::fromHtml(html);
    } catch (const HostViewError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(HtmlLimitsTest, markup_past_its_length_or_the_parsers_memory_is_refused) {
    // Formatting elements left open are made again in every block: each paragraph here holds all
    // the fonts of the paragraphs before it, though the markup never nests more than 51 deep.
    std::string remade;
    // Paragraph 0 uses colours 0 to 49, paragraph 1 uses 50 to 99 and so on, 12,500 different
    // fonts in all.
    for (int p = 0; p < 250; ++p) remade += "<p>" + fonts(p * 50, 50) + "x</p>";
    // At 1,008 bytes a paragraph this comes to 252,000 bytes, under the length limit, so the
    // refusal below must come from the memory check.
    ASSERT_LT(remade.size(), tk::limits::MAX_HTML_BYTES);
    const struct {
        const char* what;
        std::string html;
        const char* message;
    } cases[] = {
        {"one byte past the length", std::string(tk::limits::MAX_HTML_BYTES + 1, 'a'), "more than the 262144 allowed"},
        {"100,000 divs", repeat("<div>a</div>", 100000), "more than the 262144 allowed"},
        {"fonts made again in every paragraph", remade, "needs more than 64 MiB to read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(refusal(c.html), HasSubstr(c.message));
    }
}

// The b inside depth - 1 divs is the last element still kept and gives a span. One more div around
// it and the span is gone, but the x stays. Where 200 spans are closed again, the i elements
// inside them close too, so the final b is back near the top and counts.
TEST(HtmlLimitsTest, tags_past_the_depth_limit_are_left_out_and_their_text_kept) {
    const int depth = tk::limits::MAX_HTML_DEPTH;
    const struct {
        const char* what;
        std::string html;
        std::string text;
        std::size_t spans;
    } cases[] = {
        {"10,000 fonts left open", fonts(0, 10000, "a"), std::string(10000, 'a'), 100},
        {"20,000 nested b", repeat("<b>", 20000) + "x", "x", 100},
        {"1,000 nested templates", repeat("<template>", 1000) + "t", "t", 0},
        {"a bold run just inside the limit", repeat("<div>", depth - 1) + "<b>x</b>" + repeat("</div>", depth - 1), "x\n\n", 1},
        {"a bold run one past it", repeat("<div>", depth) + "<b>x</b>" + repeat("</div>", depth), "x\n\n", 0},
        {"stray end tags close nothing", repeat("<u></p></b>", 200) + "s", "s", 100},
        {"an end tag closes what its element holds", repeat("<span><i>", 200) + repeat("</span>", 200) + "<b>y</b>", "y", 1},
        {"deep raw text stays text", repeat("<i>", depth) + "<script>a<b>&amp;</script>", "a<b>&amp;", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tk::SpannedText text;
        ASSERT_NO_THROW(text = Html::fromHtml(c.html));
        EXPECT_EQ(text.text(), c.text);
        EXPECT_EQ(text.spans().size(), c.spans);
    }
}

// If closed elements were still counted as open, the final b would fall past the depth limit and
// lose its span, and the checks on the last span would fail.
TEST(HtmlLimitsTest, markup_within_the_limits_is_read_whatever_its_shape) {
    // Each ends in a bold "z": nothing was left out up to there.
    const struct {
        const char* what;
        std::string html;
    } cases[] = {
        {"closed elements one after another", repeat("<b>x</b>", 30000) + "<b>z</b>"},
        {"paragraphs and list items left open close their like", repeat("<p>x<li>y", 1000) + "<b>z</b>"},
        {"blocks close an open paragraph", repeat("<p><b>x</b><div>y</div>", 200) + "<b>z</b>"},
        {"definitions and headings close their like", repeat("<dl><dt>a<dd>b<dt>c", 20) + repeat("<h1>x<h2>y", 200) + "<b>z</b>"},
        {"void elements and self-closing tags", repeat("<br><wbr><hr/><input type=x/>", 2000) + "<b>z</b>"},
        {"'>' and tags inside quotes and comments", repeat("<a title='<b>>'><!-- <b><b> -->x</a>", 2000) + "<b>z</b>"},
        {"a quote inside an attribute's name opens no value", repeat("<u a\"b>x</u>", 200) + "<b>z</b>"},
        {"text of plain '<'", repeat("1 < 2 <&", 5000) + "<b>z</b>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tk::SpannedText text;
        ASSERT_NO_THROW(text = Html::fromHtml(c.html));
        ASSERT_FALSE(text.spans().empty());
        const tk::Span& last = text.spans().back();
        EXPECT_EQ(last.kind, tk::SpanKind::Bold);
        // Span offsets count UTF-16 units while substr counts bytes. The two agree here because
        // these texts are plain ASCII.
        EXPECT_EQ(text.text().substr(static_cast<std::size_t>(last.start), static_cast<std::size_t>(last.end - last.start)), "z");
    }
}

TEST(HtmlLimitsTest, many_spans_are_attached_each_to_its_own_range) {
    // 25,000 bold runs: each checked against the text once, not against the text decoded again.
    const tk::SpannedText text = Html::fromHtml(repeat("<b>x</b>y", 25000));
    ASSERT_EQ(text.spans().size(), 25000u);
    // Every repeat adds the two characters "xy", so run n starts at 2n, and the last one, 24,999,
    // at 49,998.
    EXPECT_EQ(text.spans()[24999].start, 49998);
    EXPECT_EQ(text.spans()[24999].end, 49999);
}

}  // namespace
}  // namespace hostviews
