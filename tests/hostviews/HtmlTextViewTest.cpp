/*
 * Taps a text view at computed pixel positions and checks which link address, if any, is passed
 * on. With log reporting on, the address goes to a module function called by name, and a listener
 * set by the host can receive it too. A test sets the content and lays the view out before it
 * taps, because the line positions are read from the finished layout.
 */
#include <gtest/gtest.h>

#include <memory>

#include "HostViewsTestSupport.h"
#include "hostviews/HtmlTextView.h"

namespace hostviews {
namespace {

using opsui::host::Value;
using test::FakeModule;
using test::TestScreen;

// Text 20 px high in the fixed-width font: every ASCII character is 10 px wide, and the view has
// 5 px of padding, so character i of a line spans x = 5 + 10 i .. 15 + 10 i.
class HtmlTextViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake module throws for a name it does not know, so the function must be defined even
        // though its result is not used.
        module.define("noticeLogPort", [](const std::vector<Value>&) { return Value(); });
        view = std::make_shared<HtmlTextView>(screen.context, &module);
        view->setTextSize(tk::TextUnit::Px, 20);
        view->setPadding(5, 5, 5, 5);
        view->setLogReport(true, "noticeLogPort");
    }
    void show(const std::string& html, float width = 400, float height = 200) {
        view->setContent(html);
        TestScreen::layOut(*view, width, height);
    }
    // Gives the y of a line's middle in view coordinates, the 5 being the top padding. This holds
    // for text that starts at the top; the centred test works out its own y.
    float lineMiddle(int line) const {
        const auto& l = view->layout()->lines().at(static_cast<std::size_t>(line));
        return 5 + (l.top + l.bottom) / 2;
    }
    std::vector<std::string> reported() const {
        std::vector<std::string> out;
        for (const auto& c : module.callsOf("noticeLogPort")) out.push_back(c.args.at(0).asText());
        return out;
    }

    TestScreen screen;
    FakeModule module;
    std::shared_ptr<HtmlTextView> view;
};

TEST_F(HtmlTextViewTest, tapping_a_link_calls_the_named_function_with_its_address) {
    show(R"(go <a href="https://a.test/1">here</a> or <a href="https://a.test/2">there</a>)");
    // "go here or there": "here" is characters 3-6, "there" 11-15.
    const float y = lineMiddle(0);
    // This hits x = 36, just inside "h", which spans 35 to 45. The next tap, at 164, is just
    // inside the end of the last "e", which spans 155 to 165.
    screen.tap(*view, 5 + 10 * 3 + 1, y);
    screen.tap(*view, 5 + 10 * 15 + 9, y);
    screen.tap(*view, 5 + 10 * 1, y);   // "o" of "go"
    screen.tap(*view, 5 + 10 * 7 + 5, y);  // the space after "here"

    EXPECT_EQ(reported(), (std::vector<std::string>{"https://a.test/1", "https://a.test/2"}));
    // The two taps beside the links made no call at all, not even one with an empty address.
    ASSERT_EQ(module.calls.size(), 2u);
    EXPECT_EQ(module.calls[0].args.size(), 1u);
}

TEST_F(HtmlTextViewTest, links_are_found_on_later_lines_and_after_wide_characters) {
    show(R"(第一行<br/>ab <a href="u-line2">link</a><br/>中<a href="u-line3">x</a>)");
    screen.tap(*view, 5 + 10 * 3 + 5, lineMiddle(1));
    screen.tap(*view, 5 + 20 + 5, lineMiddle(2));  // after one 20 px wide character
    // The x is the same as in the first tap, but the first line holds no link there, so the line
    // has to be taken into account.
    screen.tap(*view, 5 + 10 * 3 + 5, lineMiddle(0));

    EXPECT_EQ(reported(), (std::vector<std::string>{"u-line2", "u-line3"}));
}

TEST_F(HtmlTextViewTest, a_link_in_a_centred_block_is_hit_where_it_is_drawn) {
    view->setGravity(tk::Gravity::CENTER);
    show(R"(<a href="mid">ab</a>)", 205, 100);
    // 20 px of text centred in a 195 px box starts at 5 + 87.5; one line of text centred vertically.
    const float y = 50;
    // The text starts at 92.5, so this point is 1 px inside the link and the next is 1 px left of
    // it. The third has the right x but lies above the line.
    EXPECT_EQ(view->linkAt(5 + 87.5f + 1, y), std::optional<std::string>("mid"));
    EXPECT_EQ(view->linkAt(5 + 87.5f - 1, y), std::nullopt);
    EXPECT_EQ(view->linkAt(5 + 87.5f + 1, 6), std::nullopt);
}

TEST_F(HtmlTextViewTest, a_press_that_leaves_the_link_or_is_cancelled_reports_nothing) {
    show(R"(<a href="u">link</a> plain)");
    const float y = lineMiddle(0);
    TestScreen::touch(*view, tk::MotionEvent::Action::Down, 10, y);
    // The release at x = 75 falls on the "a" of "plain", outside the link that was pressed.
    TestScreen::touch(*view, tk::MotionEvent::Action::Up, 5 + 10 * 7, y);
    TestScreen::touch(*view, tk::MotionEvent::Action::Down, 10, y);
    TestScreen::touch(*view, tk::MotionEvent::Action::Cancel, 10, y);
    // Clicks are posted, so the queue has to run before the absence of a report means anything.
    screen.looper.runDue();

    EXPECT_TRUE(reported().empty());
}

TEST_F(HtmlTextViewTest, without_log_reporting_only_the_hosts_own_handling_sees_the_tap) {
    std::vector<std::string> opened;
    view->setOnLinkClickListener([&](const std::string& address) { opened.push_back(address); });
    // Turning reporting off silences the module function even though its name is still given; the
    // listener is called all the same.
    view->setLogReport(false, "noticeLogPort");
    show(R"(<a href="u">link</a>)");
    screen.tap(*view, 10, lineMiddle(0));

    EXPECT_EQ(opened, std::vector<std::string>{"u"});
    EXPECT_TRUE(reported().empty());
}

TEST_F(HtmlTextViewTest, plain_text_replaces_the_links) {
    show(R"(<a href="u">link</a>)");
    view->setText(std::string("<a href=\"u\">link</a>"));
    TestScreen::layOut(*view, 400, 200);
    // Before the text was replaced, this point lay on the link's "l". Now the markup is shown as
    // plain characters and the old link must not answer.
    screen.tap(*view, 10, lineMiddle(0));

    EXPECT_EQ(view->text(), "<a href=\"u\">link</a>");
    EXPECT_TRUE(reported().empty());
}

}  // namespace
}  // namespace hostviews
