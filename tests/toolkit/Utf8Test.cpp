// Decoding UTF-8 for text layout: only well-formed sequences give their code points, every
// malformed one one U+FFFD, and the UTF-16 offsets that span ranges count stay in step.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "toolkit/SpannedText.h"
#include "toolkit/TextLayout.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/Utf8.h"
#include "toolkit/ToolkitTestContext.h"

namespace tk {
namespace {

// A comparable, printable copy of what the decoder reports: the value, the byte it starts at, the
// bytes it takes and the UTF-16 units before it. In the first case below the emoji is {0x1F600, 6,
// 4, 3}: six bytes and three units precede it.
struct Decoded {
    char32_t value;
    std::size_t byte;
    std::size_t bytes;
    int utf16;
    bool operator==(const Decoded&) const = default;
};

// gtest prints a mismatch through this operator, found because it shares Decoded's namespace. The
// cast makes the value print as a number, and std::dec is needed because std::hex would otherwise
// stick to the offsets.
std::ostream& operator<<(std::ostream& os, const Decoded& d) {
    return os << "{U+" << std::hex << static_cast<unsigned>(d.value) << std::dec << " byte " << d.byte << " x"
              << d.bytes << " utf16 " << d.utf16 << "}";
}

std::vector<Decoded> decoded(std::string_view text) {
    std::vector<Decoded> out;
    for (const auto& cp : utf8::decode(text)) out.push_back({cp.value, cp.byte, cp.bytes, cp.utf16});
    return out;
}

// The same code points as handed out one by one, none kept.
std::vector<Decoded> visited(std::string_view text) {
    std::vector<Decoded> out;
    // The lambda captures nothing, so the vector reaches it through the untyped context pointer.
    // The cast inside must match the type of out, which the compiler can't check.
    utf8::forEach(
        text,
        [](void* context, const utf8::CodePoint& cp) {
            static_cast<std::vector<Decoded>*>(context)->push_back({cp.value, cp.byte, cp.bytes, cp.utf16});
        },
        &out);
    return out;
}

constexpr char32_t FFFD = 0xFFFD;

// A malformed sequence takes its lead and the continuation bytes after it, up to the length the
// lead announces: E4 BB at the end is one replacement of two bytes, while F0 9F before C3 stops at
// two so that C3 A9 still decodes. A continuation byte without a lead, and FE or FF, is replaced
// on its own.
TEST(Utf8Test, malformed_sequences_decode_as_one_replacement_each) {
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<Decoded> expected;
        int utf16Length;
    };
    // Literals are split where a letter from a to f follows an escape: "\xAFb" would be read as
    // one hex number, not as AF and then b. The last number in a row is one unit per character
    // plus one more above U+FFFF, so the first row gives 1 + 1 + 1 + 2 = 5.
    const std::vector<Case> cases = {
        {"well-formed of every length", "a\xC3\xA9\xE4\xBB\xB7\xF0\x9F\x98\x80",
            {{'a', 0, 1, 0}, {0xE9, 1, 2, 1}, {0x4EF7, 3, 3, 2}, {0x1F600, 6, 4, 3}}, 5},
        {"the highest code point", "\xF4\x8F\xBF\xBF", {{0x10FFFF, 0, 4, 0}}, 2},
        {"overlong slash", "\xC0\xAF", {{FFFD, 0, 2, 0}}, 1},
        {"overlong slash between letters", "a\xC0\xAF" "b", {{'a', 0, 1, 0}, {FFFD, 1, 2, 1}, {'b', 3, 1, 2}}, 3},
        {"overlong NUL in three bytes", "\xE0\x80\x80", {{FFFD, 0, 3, 0}}, 1},
        {"overlong in four bytes", "\xF0\x8F\xBF\xBF", {{FFFD, 0, 4, 0}}, 1},
        {"a lone high surrogate", "\xED\xA0\x80", {{FFFD, 0, 3, 0}}, 1},
        {"a lone low surrogate after text", "x\xED\xBF\xBFy", {{'x', 0, 1, 0}, {FFFD, 1, 3, 1}, {'y', 4, 1, 2}}, 3},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {{FFFD, 0, 4, 0}}, 1},
        {"a lead that only begins values past U+10FFFF", "\xF5\x80\x80\x80", {{FFFD, 0, 4, 0}}, 1},
        {"truncated at the end", "ab\xE4\xBB", {{'a', 0, 1, 0}, {'b', 1, 1, 1}, {FFFD, 2, 2, 2}}, 3},
        {"a lead alone at the end", "\xF0", {{FFFD, 0, 1, 0}}, 1},
        {"truncated before a letter", "\xE4\xBB" "a", {{FFFD, 0, 2, 0}, {'a', 2, 1, 1}}, 2},
        {"truncated before a well-formed sequence", "\xF0\x9F\xC3\xA9", {{FFFD, 0, 2, 0}, {0xE9, 2, 2, 1}}, 2},
        {"stray continuation bytes, one each", "\x80\xBF" "a", {{FFFD, 0, 1, 0}, {FFFD, 1, 1, 1}, {'a', 2, 1, 2}}, 3},
        {"bytes that never begin a sequence", "\xFE\xFF", {{FFFD, 0, 1, 0}, {FFFD, 1, 1, 1}}, 2},
        {"an emoji after a malformed byte keeps two units", "\xFF\xF0\x9F\x98\x80" "a",
            {{FFFD, 0, 1, 0}, {0x1F600, 1, 4, 1}, {'a', 5, 1, 3}}, 4},
        {"a replacement character in the text is kept", "\xEF\xBF\xBD", {{FFFD, 0, 3, 0}}, 1},
        {"nothing", "", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decoded(c.bytes), c.expected);
        EXPECT_EQ(visited(c.bytes), c.expected);
        EXPECT_EQ(utf8::utf16Length(c.bytes), c.utf16Length);
        EXPECT_EQ(SpannedText(c.bytes).length(), c.utf16Length);
    }
}

// Values without a UTF-8 form come out as the three bytes of U+FFFD. The rows sit on the edges:
// 0x10FFFF is the last value kept and 0x110000 the first replaced, with both ends of the surrogate
// range between them.
TEST(Utf8Test, encoding_writes_well_formed_utf8_only) {
    const std::vector<std::pair<char32_t, std::string>> cases = {
        {'A', "A"},
        {0xE9, "\xC3\xA9"},
        {0x2026, "\xE2\x80\xA6"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xFFFFFFFF, "\xEF\xBF\xBD"},
    };
    for (const auto& [cp, bytes] : cases) {
        SCOPED_TRACE(static_cast<unsigned>(cp));
        // Text already in the string shows that append adds to it instead of replacing it.
        std::string out = "x";
        utf8::append(out, cp);
        EXPECT_EQ(out, "x" + bytes);
    }
}

// The fixed-width measurer gives a width to each character the decoder finds: half the size for
// ASCII, the full size for anything else, a U+FFFD included.
TEST(Utf8Test, the_fixed_width_measurer_counts_the_decoded_characters) {
    FixedWidthTextMeasurer measurer;
    // At size 10 an ASCII character is 5 wide and any other 10, so "a" with an overlong pair gives
    // 5 + 10 = 15, and two stray continuation bytes give 20.
    const std::pair<std::string, float> cases[] = {
        {"abc", 15},
        {"\xE4\xBB\xB7\xE6\xA0\xBC", 20},
        {"\xF0\x9F\x98\x80", 10},
        {"a\xC0\xAF", 15},
        {"\xE4\xBB" "a", 15},
        {"\x80\x80", 20},
        {"", 0},
    };
    for (const auto& [text, width] : cases) {
        SCOPED_TRACE(text);
        EXPECT_FLOAT_EQ(measurer.advance(text, 10, false), width);
    }
}

// A span counts UTF-16 units of the decoded text: after a malformed sequence it still covers
// the characters it names, and what is drawn shows U+FFFD, never the malformed bytes.
TEST(Utf8Test, spans_after_malformed_text_style_the_characters_they_name) {
    test::ToolkitTestContext env;
    TextLayout::Options options;
    options.base.sizePx = 10;
    struct Case {
        std::string name;
        std::string text;
        std::vector<std::string> runs;  // plain, red, plain
    };
    const std::vector<Case> cases = {
        {"overlong", "a\xC0\xAF" "bc", {"a\xEF\xBF\xBD", "bc"}},
        {"surrogate", "a\xED\xA0\x80" "bc", {"a\xEF\xBF\xBD", "bc"}},
        {"past U+10FFFF", "a\xF4\x90\x80\x80" "bc", {"a\xEF\xBF\xBD", "bc"}},
        {"truncated", "a\xE4\xBB" "bc", {"a\xEF\xBF\xBD", "bc"}},
        {"stray continuation", "a\x80" "bc", {"a\xEF\xBF\xBD", "bc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpannedText text(c.text);
        // The units are a, U+FFFD, b and c, so the range from 2 up to but not including 4 names
        // "bc" in each case. Counting raw bytes would put b at 5 in the four-byte case.
        ASSERT_EQ(text.length(), 4);
        text.setForegroundColor(2, 4, Color::RED);
        TextLayout layout(text, options, env.text);
        ASSERT_EQ(layout.lines().size(), 1u);
        std::vector<std::string> runs;
        for (const auto& run : layout.lines()[0].runs) {
            runs.push_back(run.text);
            // Compares two conditions, so it fails both when "bc" is not red and when another run
            // is.
            EXPECT_EQ(run.style.color == Color::RED, run.text == "bc") << run.text;
        }
        EXPECT_EQ(runs, c.runs);
        // The replacement is measured as the character it is: one non-ASCII glyph, 10 px.
        EXPECT_FLOAT_EQ(layout.lines()[0].width, 5 + 10 + 5 + 5);
    }
}

}  // namespace
}  // namespace tk
