/*
 * Checks that text is measured with the pinned fonts and that the measurements agree with what the
 * renderer draws. Some tests ask the measurer alone for advances and line metrics and compare them
 * across sizes and weights. The others put a run of text in a display list, render it to a bitmap
 * and look at the pixels, to find the extent of the ink or to tell a colour glyph from plain text.
 * All of them depend on the fonts being installed, which the fixture checks before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "render/FontSetup.h"
#include "render/PangoTextMeasurer.h"
#include "render/Renderer.h"

namespace {

class PangoTextMeasurerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so a missing font gives this one
    // message and not a string of wrong widths.
    void SetUp() override {
        ASSERT_TRUE(render::PangoTextMeasurer::fontAvailable())
            << "Noto Sans CJK SC is missing: run scripts/bootstrap.sh (fonts-noto-cjk)";
    }
    render::PangoTextMeasurer measurer_;
};

// Tells which family Pango really loads for a description, which can differ from the one it names.
// Gives an empty string when no font can be loaded.
std::string loadedFamily(const PangoFontDescription* desc) {
    const auto& fonts = render::FontSetup::instance();
    PangoFont* font = pango_font_map_load_font(fonts.fontMap(), fonts.context(), desc);
    if (font == nullptr) return "";
    PangoFontDescription* got = pango_font_describe(font);
    // The family name belongs to the description, so it is copied into the string before the
    // description is freed.
    std::string family = pango_font_description_get_family(got);
    pango_font_description_free(got);
    g_object_unref(font);
    return family;
}

TEST_F(PangoTextMeasurerTest, text_is_set_in_the_pinned_family_and_nothing_else_is_reachable) {
    PangoLayout* layout = render::FontSetup::instance().newLayout(20, true);
    // The description belongs to the layout, so it is read before the layout is released.
    EXPECT_EQ(loadedFamily(pango_layout_get_font_description(layout)), render::FontSetup::FAMILY);
    g_object_unref(layout);
    // Whatever family a caller names, only the pinned files answer.
    PangoFontDescription* other = pango_font_description_from_string("DejaVu Serif 20px");
    // rfind with position 0 tests for a prefix, so any of the regional families of Noto Sans CJK
    // will do.
    EXPECT_EQ(loadedFamily(other).rfind("Noto Sans CJK", 0), 0u) << loadedFamily(other);
    pango_font_description_free(other);
}

TEST_F(PangoTextMeasurerTest, advances_follow_the_text_the_size_and_the_weight) {
    const float ascii = measurer_.advance("a", 20, false);
    const float han = measurer_.advance("理", 20, false);
    EXPECT_GT(ascii, 5);
    EXPECT_NEAR(han, 20, 0.01) << "CJK ideographs are one em wide";
    EXPECT_GT(han, ascii);
    EXPECT_NEAR(measurer_.advance("理财卡", 30, false), 90, 0.01);
    EXPECT_NEAR(measurer_.advance("Wealth", 40, false), 2 * measurer_.advance("Wealth", 20, false), 0.05)
        << "no hinting: advances scale linearly with the size";
    // At least as wide and not strictly wider, since a bold face need not have larger advances.
    EXPECT_GE(measurer_.advance("Wealth card", 20, true), measurer_.advance("Wealth card", 20, false));
    EXPECT_FLOAT_EQ(measurer_.advance("", 20, false), 0);
    EXPECT_FLOAT_EQ(measurer_.advance("abc", 0, false), 0);
    // A new measurer gives the same answer, so nothing an instance has measured before may change
    // its results.
    EXPECT_FLOAT_EQ(measurer_.advance("abc", 20, false), render::PangoTextMeasurer().advance("abc", 20, false));
}

TEST_F(PangoTextMeasurerTest, metrics_put_top_and_ascent_above_the_baseline) {
    const tk::FontMetrics m = measurer_.metrics(20);
    // Offsets are counted from the baseline with y growing downwards, so what lies above it is
    // negative and top, the farther one, is the smaller number.
    EXPECT_LT(m.ascent, -10);
    EXPECT_GT(m.descent, 2);
    EXPECT_LE(m.top, m.ascent);
    EXPECT_GE(m.bottom, m.descent);
    const tk::FontMetrics doubled = measurer_.metrics(40);
    EXPECT_NEAR(doubled.ascent, 2 * m.ascent, 0.05);
    EXPECT_NEAR(doubled.descent, 2 * m.descent, 0.05);
}

// Drawing and measuring must agree: the ink of a run stays within its measured advance and
// between its top and bottom.
TEST_F(PangoTextMeasurerTest, drawn_text_stays_inside_its_measured_box) {
    const struct {
        const char* text;
        float size;
        bool bold;
    } cases[] = {{"累计登陆送黄金礼券", 28, false}, {"Wealth x 12", 24, true}, {"购买 60", 18.5f, false},
        {"点赞👍🏽号", 28, false}, {"按1\uFE0F\u20E3号", 24, false}, {"中国🇨🇳队", 24, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const float width = measurer_.advance(c.text, c.size, c.bold);
        const tk::FontMetrics m = measurer_.metrics(c.size);
        tk::DisplayList list;
        tk::TextRunOp run;
        run.x = 20;
        run.baseline = 60;
        run.text = c.text;
        run.sizePx = c.size;
        run.bold = c.bold;
        run.color = tk::Color::BLACK;
        list.add(run);
        render::Renderer renderer(render::RenderOptions{false, tk::Color::WHITE});
        const tk::Bitmap shot = renderer.render({{&list, 0, {}}}, 400, 120);
        // The starting values lie outside the 400 x 120 picture, so the first ink pixel replaces
        // them all, and maxX still at -1 means that nothing was drawn.
        int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                // The low byte is blue, 255 on the white ground. Taking only values below 200 as
                // ink leaves out the faintest blended edges.
                if ((shot.at(x, y) & 0xFF) < 200) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
            }
        }
        ASSERT_GE(maxX, 0) << "nothing drawn";
        // One pixel of slack on each side allows for ink that covers part of a pixel at the edge
        // of the box.
        EXPECT_GE(minX, 20 - 1);
        EXPECT_LE(maxX, 20 + width + 1);
        EXPECT_GT(maxX, 20 + width * 0.8) << "the ink fills most of the advance";
        // m.top is negative, so adding it to the baseline at 60 gives the upper edge of the box.
        EXPECT_GE(minY, 60 + m.top - 1);
        EXPECT_LE(maxY, 60 + m.bottom + 1);
    }
}

// Emoji, flags and keycaps come from the colour emoji face, each drawn and measured as one glyph
// of one width: a skin tone, a joiner sequence or a keycap does not add to it.
TEST_F(PangoTextMeasurerTest, emoji_flags_and_keycaps_are_one_colour_glyph_each) {
    ASSERT_FALSE(render::FontSetup::instance().emojiFile().empty())
        << "Noto Color Emoji is missing: run scripts/bootstrap.sh (fonts-noto-color-emoji)";
    // The plain thumb sets the width that every sequence below has to match.
    const float one = measurer_.advance("👍", 20, false);
    EXPECT_GT(one, 18);
    EXPECT_LT(one, 30);
    // U+FE0F asks for the emoji form of a character that also has a text form, U+20E3 puts it on a
    // keycap, and U+200D joins several emoji into one. A sequence that fell apart into its pieces
    // would measure wider than one glyph.
    const char* const sequences[] = {"👍🏽", "🇨🇳", "1\uFE0F\u20E3", "#\uFE0F\u20E3", "❤\uFE0F",
        "👨\u200D👩\u200D👧", "\u00A9\uFE0F"};
    for (const char* text : sequences) {
        SCOPED_TRACE(text);
        EXPECT_NEAR(measurer_.advance(text, 20, false), one, 0.5);
        tk::DisplayList list;
        tk::TextRunOp run;
        run.x = 10;
        run.baseline = 30;
        run.text = text;
        run.sizePx = 20;
        // Text in blue over white only ever blends the two; a colour glyph keeps its own colours.
        run.color = tk::Color::BLUE;
        list.add(run);
        render::Renderer renderer(render::RenderOptions{false, tk::Color::WHITE});
        const tk::Bitmap shot = renderer.render({{&list, 0, {}}}, 50, 40);
        int ownColours = 0;
        for (const std::uint32_t p : shot.pixels) {
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // Blue text half covering a white pixel gives about (128, 128, 255): red equals green
            // and blue stays full, so it is not counted. A yellow such as (255, 200, 50) is, by
            // its low blue and by the gap between red and green.
            ownColours += b < 200 || std::abs(r - g) > 30 ? 1 : 0;
        }
        EXPECT_GT(ownColours, 20) << "drawn in the text colour, not from the colour face";
    }
}

}  // namespace
