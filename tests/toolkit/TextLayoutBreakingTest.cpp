// Where the layout breaks the game's texts, cuts them and ends them with an ellipsis. The fixed
// measurer at size 10 makes every non-ASCII code point 10 px wide and every ASCII one 5 px, so a
// width says how many characters fit.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/TextLayout.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/Utf8.h"

namespace tk {
namespace {

std::vector<std::string> linesOf(const std::string& text, float width, bool singleLine = false,
    TruncateAt ellipsize = TruncateAt::None) {
    const FixedWidthTextMeasurer measurer;
    TextLayout::Options o;
    o.base.sizePx = 10;
    o.width = width;
    o.singleLine = singleLine;
    o.ellipsize = ellipsize;
    const TextLayout layout(SpannedText(text), o, measurer);
    std::vector<std::string> out;
    for (const auto& line : layout.lines()) {
        std::string s;
        for (const auto& run : line.runs) s += run.text;
        out.push_back(s);
    }
    return out;
}

struct BreakingCase {
    const char* what;
    std::string text;
    float width;
    std::vector<std::string> lines;
};

TEST(TextLayoutBreakingTest, game_texts_break_where_the_phone_breaks_them) {
    const BreakingCase cases[] = {
        // An opening bracket never ends a line, a closing one never starts one.
        {"brackets", "〖每日任务〗完成可领取钻石×20。", 50, {"〖每日任", "务〗完成可", "领取钻石", "×20。"}},
        {"corner brackets", "点击「领取」按钮", 30, {"点击", "「领", "取」按", "钮"}},
        // A currency sign stays with its amount, and the amount with itself.
        {"price", "价值￥648的豪华礼包！", 32, {"价值", "￥648", "的豪华", "礼包！"}},
        // A closing quotation mark stays with what it closes.
        {"quote", "他说：“明天见。”然后走了", 50, {"他说：“明", "天见。”然", "后走了"}},
        // An ellipsis, one or two, never starts a line.
        {"ellipsis", "请稍候⋯⋯", 30, {"请稍", "候⋯⋯"}},
        {"ellipsis run", "加载中……", 30, {"加载", "中……"}},
        // A web address breaks after a slash, never inside a word of its path.
        {"address", "详见 https://vopel.example/events/spring", 95,
            {"详见 https://", "vopel.example/", "events/spring"}},
        // The game's tailorings: a middle dot does not start a line; full-width digits stay
        // together and with "＋" and "％".
        {"middle dot", "米哈·游戏", 20, {"米", "哈·", "游戏"}},
        {"full-width amount", "获得钻石＋１００颗", 60, {"获得钻石", "＋１００颗"}},
        {"half-width amount", "钻石＋100", 40, {"钻石", "＋100"}},
        {"full-width percent", "折扣５０％起", 30, {"折扣", "５０％", "起"}},
        // Clusters are never cut: a flag, a decomposed Hangul syllable, an emoji with a skin tone.
        {"flag", "中国🇨🇳队", 35, {"中国", "🇨🇳队"}},
        {"jamo", "\u1100\u1175\u11B7\u1106\u1175\u11AB\u110C\u116E\u11AB", 75,
            {"\u1100\u1175\u11B7\u1106\u1175\u11AB", "\u110C\u116E\u11AB"}},
        {"skin tone", "点赞👍🏽", 30, {"点赞", "👍🏽"}},
        // A word wider than the line is cut between clusters.
        {"long word", "e\u0301e\u0301e\u0301e\u0301", 30, {"e\u0301e\u0301", "e\u0301e\u0301"}},
        // Only spaces hang; a full stop counts towards the width.
        {"hanging space", "Hello world", 25, {"Hello", "world"}},
        {"full stop", "好的。", 20, {"好", "的。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(linesOf(c.text, c.width), c.lines);
    }
}

// At every width from five characters to the whole text, none of the game's texts gets a line
// that starts with closing punctuation, ends with an opening bracket or a price's sign, or cuts
// a number.
TEST(TextLayoutBreakingTest, no_width_starts_a_line_with_closing_punctuation_or_cuts_a_number) {
    const std::string texts[] = {
        "〖每日任务〗完成可领取钻石×20。活动期间，每日登录游戏即可领取登录奖励！",
        "连续登录7天可额外获得价值￥648的豪华礼包（限时），先到先得。",
        "他说：“明天见。”然后走了，「限时」《活动》【公告】请稍候⋯⋯",
        "米哈·游戏：获得钻石＋１００颗，折扣５０％起，加载中……",
    };
    const std::u32string closing = U"，。、！？：；）」』】》〗”’…⋯·％";
    const std::u32string opening = U"（「『【《〖“‘￥＋";
    auto isDigit = [](char32_t c) { return (c >= '0' && c <= '9') || (c >= 0xFF10 && c <= 0xFF19); };
    for (const auto& text : texts) {
        for (float width = 50; width <= 400; width += 1) {
            const auto lines = linesOf(text, width);
            for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
                const auto cur = utf8::decode(lines[i]);
                const auto next = utf8::decode(lines[i + 1]);
                ASSERT_FALSE(cur.empty() || next.empty());
                const char32_t last = cur.back().value;
                const char32_t first = next.front().value;
                SCOPED_TRACE(lines[i] + " / " + lines[i + 1] + " at " + std::to_string(width));
                EXPECT_EQ(closing.find(first), std::u32string::npos);
                EXPECT_EQ(opening.find(last), std::u32string::npos);
                EXPECT_FALSE(isDigit(last) && isDigit(first));
            }
        }
    }
}

TEST(TextLayoutBreakingTest, every_mandatory_break_ends_a_line_and_is_not_drawn) {
    const char* const breaks[] = {"\n", "\r", "\r\n", "\v", "\f", "\u0085", "\u2028", "\u2029"};
    for (const char* b : breaks) {
        SCOPED_TRACE(testing::PrintToString(std::string(b)));
        const std::string text = std::string("第一行") + b + "第二行";
        EXPECT_EQ(linesOf(text, 200), (std::vector<std::string>{"第一行", "第二行"}));
        EXPECT_EQ(linesOf(text, -1), (std::vector<std::string>{"第一行", "第二行"}));
        // On one line a break shows as one space, CR LF included.
        EXPECT_EQ(linesOf(text, 200, true), (std::vector<std::string>{"第一行 第二行"}));
    }
    EXPECT_EQ(linesOf("a\r\rb", 200), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(linesOf("a\r\n\nb", 200), (std::vector<std::string>{"a", "", "b"}));
}

TEST(TextLayoutBreakingTest, the_ellipsis_backs_off_to_a_cluster_boundary) {
    struct Cut {
        const char* what;
        std::string text;
        float width;
        std::string shown;
    };
    const Cut cuts[] = {
        // 点赞 and the ellipsis take 30 px, the thumb with its tone 20 more: it goes whole.
        {"skin tone", "点赞👍🏽好评如潮", 45, "点赞…"},
        {"skin tone fits", "点赞👍🏽好评如潮", 50, "点赞👍🏽…"},
        {"flag", "中国🇨🇳队加油", 45, "中国…"},
        {"keycap", "按1\uFE0F\u20E3号键继续", 40, "按…"},
        {"family", "我们👨\u200D👩\u200D👧一家人", 55, "我们…"},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(linesOf(c.text, c.width, true, TruncateAt::End), (std::vector<std::string>{c.shown}));
    }
}

// Each thread breaks with iterators of its own: layouts made at once on several threads break as
// one thread alone breaks them.
TEST(TextLayoutBreakingTest, layouts_on_several_threads_at_once_break_as_on_one) {
    const std::string text = "〖每日任务〗完成可领取钻石×20。点赞👍🏽 🇨🇳 详见 https://vopel.example/events/spring 请稍候⋯⋯";
    std::vector<std::vector<std::string>> expected;
    for (int w = 40; w < 240; w += 10) expected.push_back(linesOf(text, static_cast<float>(w)));
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < 50; ++round) {
                for (std::size_t i = 0; i < expected.size(); ++i) {
                    if (linesOf(text, 40.0f + 10.0f * static_cast<float>(i)) != expected[i]) ++mismatches;
                }
            }
        });
    }
    for (auto& t : threads) t.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(TextLayoutBreakingTest, a_line_gives_the_range_of_the_text_it_shows) {
    const FixedWidthTextMeasurer measurer;
    TextLayout::Options o;
    o.base.sizePx = 10;
    o.width = 20;
    // "ab cd" wraps after the hanging space; "\r\n" ends the paragraph and belongs to no line.
    const TextLayout layout(SpannedText("ab cd\r\n🇨🇳"), o, measurer);
    ASSERT_EQ(layout.lines().size(), 3u);
    const std::pair<int, int> expected[] = {{0, 3}, {3, 5}, {7, 11}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(layout.lines()[i].start, expected[i].first) << i;
        EXPECT_EQ(layout.lines()[i].end, expected[i].second) << i;
    }
}

}  // namespace
}  // namespace tk
