#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

std::string refusal(const std::string& html) {
    try {
        Html::fromHtml(html);
    } catch (const HostViewError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(HtmlLimitsTest, markup_too_deep_or_too_long_is_refused_before_it_is_parsed) {
    struct Case {
        const char* what;
        std::string html;
        const char* message;
    };
    const Case cases[] = {
        {"50,000 fonts left open", repeat("<font color=#ff0000>a", 50000), "nests elements more than 100 deep"},
        {"20,000 nested b", repeat("<b>", 20000) + "x", "nests elements more than 100 deep"},
        {"1,000 nested templates", repeat("<template>", 1000), "nests elements more than 100 deep"},
        {"101 nested divs", repeat("<div>", 101) + "x" + repeat("</div>", 101), "nests elements more than 100 deep"},
        {"stray end tags close nothing", repeat("<font></p></b>", 101), "nests elements more than 100 deep"},
        {"one byte past the length", std::string(tk::limits::MAX_HTML_BYTES + 1, 'a'), "more than the 262144 allowed"},
        {"100,000 divs", repeat("<div>a</div>", 100000), "more than the 262144 allowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THAT(refusal(c.html), HasSubstr(c.message));
    }
}

TEST(HtmlLimitsTest, markup_within_the_limits_is_read_whatever_its_shape) {
    struct Case {
        const char* what;
        std::string html;
        std::size_t textBytes;
    };
    const Case cases[] = {
        {"100 nested divs", repeat("<div>", 100) + "x" + repeat("</div>", 100), 1},
        {"closed elements one after another", repeat("<b>x</b>", 30000), 30000},
        {"paragraphs and list items left open close their like", repeat("<p>x<li>y", 1000), 0},
        {"void elements and self-closing tags", repeat("<br><img src=a><hr/>", 2000), 0},
        {"'>' and tags inside quotes and comments", repeat("<a title='<b>>'><!-- <b><b> -->x</a>", 2000), 2000},
        {"text of plain '<'", repeat("a < b <", 5000), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tk::SpannedText text;
        ASSERT_NO_THROW(text = Html::fromHtml(c.html));
        if (c.textBytes > 0) EXPECT_EQ(text.text().size(), c.textBytes);
    }
}

TEST(HtmlLimitsTest, many_spans_are_attached_each_to_its_own_range) {
    // 30,000 bold runs: each checked against the text once, not against the text decoded again.
    const tk::SpannedText text = Html::fromHtml(repeat("<b>x</b>y", 30000));
    ASSERT_EQ(text.spans().size(), 30000u);
    EXPECT_EQ(text.spans()[29999].start, 59998);
    EXPECT_EQ(text.spans()[29999].end, 59999);
}

}  // namespace
}  // namespace hostviews
