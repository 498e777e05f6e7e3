/*
 * Checks the set of images the program draws for itself: its names and sizes, what the drawings
 * look like, how labels are fitted into them, and how the set is written to a folder and
 * recognised there. A name is looked up to get its spec, the spec is drawn to a bitmap, and the
 * tests sample single pixels or count them over areas instead of comparing with stored pictures.
 * The folder test writes the whole set, decodes every file again and then tampers with the stamp
 * that marks the folder as current.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "render/DefaultImageSet.h"
#include "render/PngCodec.h"

namespace {

namespace fs = std::filesystem;

// Every drawable name the game package must carry, as the screens look them up.
std::vector<std::string> packageDrawables() {
    std::vector<std::string> names = {
        "tivoran_bg", "tivoran_show_dialog_up_title", "tivoran_close", "tivoran_title_icon",
        "tivoran_title_text", "tivoran_hot_icon", "tivoran_new_icon", "tivoran_timelimit_icon",
        "tivoran_gonggao_text", "tivoran_gonggao_text_active", "tivoran_huodong_text_active",
        "tivoran_huodong_text_normal", "tivoran_left_active", "tivoran_left_mormal_bg", "tivoran_left_box",
        "tivoran_left_gonggao", "tivoran_point", "tivoran_right_nullbg", "tivoran_notice_title",
        "tivoran_notice_button", "vtpage_dian1", "vtpage_dian2", "tivoran_eachpanel_bg",
        "tivoran_eachpanel_topbg", "tivoran_eachpanel_timebg", "tivoran_each_close", "tivoran_eachitem_bg",
        "tivoran_eachitem_button", "tivoran_eachitem_huibutton", "tivoran_eachitem_zhuanshi",
        "tivoran_eachitem_titlebg", "tivoran_eachitem_title", "tivoran_eachitem_detailbg",
        "tivoran_eachitem_purchase", "tivoran_eachitem_unpurchase", "tivoran_eachitem_purchasebutton",
        "tivoran_eachitem_purchaseday", "tivoran_eachitem_purchasepurchase", "tivoran_eachitem_purchaseci",
        "tivoran_eachitem_moneyyuan", "tivoran_eachitem_prizeimg", "tivoran_eachitem_listimg",
        "tivoran_each_detiabg", "tivoran_each_detiabutton", "tivoran_each_detiaimg", "tivoran_active_bg",
        "tivoran_active_transbg", "tivoran_active_giftnumber", "tivoran_confirm_btn", "tivoran_each_bg",
        "tivoran_active_title", "tivoran_active_email", "tivoran_eachsend_prizebg",
        "tivoran_each_dialogbigcircle", "tivoran_each_dialogmiddlecircle", "tivoran_each_dialogfangshe",
        "tivoran_each_dialogsmallcircle", "tivoran_each_dialogfudai", "tivoran_each_dialogguan",
        "tivoran_tips_insidebg", "tivoran_cancel_btn", "tivoran_bankcard_tipstime", "tivoran_bankcard_titlebg",
        "tivoran_bankcard_bg", "tivoran_bankcard_bgbottom", "tivoran_bankcard_leftbg",
        "tivoran_bankcard_leftdiamond", "tivoran_bankcard_colordiamond", "tivoran_bankcard_righttop",
        "tivoran_bankcard_lefttop", "tivoran_bankcard_rightbg", "tivoran_bankcard_isbuy",
        "tivoran_bankcard_default", "tivoran_bankcard_rightghostbg", "tivoran_bankcard_font",
        "tivoran_bankcard_arrow", "tivoran_bankcard_click", "tivoran_bankcard_unclick", "tivoran_bankcard_getbg",
        "tivoran_bankcard_itembg", "tivoran_bankcard_buttonclick", "tivoran_bankcard_itemgivebg",
        "tivoran_bankcard_itemnumber", "tivoran_red_point", "tivoran_bankcard_toastbg",
        "tivoran_bankcard_gettopbg", "tivoran_bankcard_getsumbit", "tivoran_bankcard_getimgstar",
    };
    // Three families are numbered 1 to 7, which adds 21 names to those above.
    for (int i = 1; i <= 7; ++i) {
        names.push_back("tivoran_bankcard_manage" + std::to_string(i));
        names.push_back("tivoran_bankcard_manageclick" + std::to_string(i));
        names.push_back("tivoran_bankcard_jp" + std::to_string(i));
    }
    return names;
}

TEST(DefaultImageSetTest, the_set_is_exactly_the_package_drawables) {
    std::set<std::string> want;
    // The comparison at the end works both ways, so a name missing from the set fails it as much
    // as one too many. A name repeated in the list above folds away unnoticed here.
    for (const auto& n : packageDrawables()) want.insert(n);
    std::set<std::string> got;
    for (const auto& spec : render::defaultImageSet()) {
        SCOPED_TRACE(spec.name);
        // insert() reports false in second when the name was already there; the set alone would
        // hide the repeat.
        EXPECT_TRUE(got.insert(spec.name).second) << "listed twice";
        EXPECT_GT(spec.width, 0);
        EXPECT_GT(spec.height, 0);
    }
    EXPECT_EQ(got, want);
    // The lookup answers null for a name outside the set, so callers have to check it before they
    // read a size.
    EXPECT_EQ(render::findImageSpec("drawDialog"), nullptr) << "a style, not an image";
    EXPECT_EQ(render::findImageSpec("fudai_animation"), nullptr) << "an animation, not an image";
}

TEST(DefaultImageSetTest, entries_carry_the_sizes_the_screens_decode_at) {
    const struct {
        const char* name;
        int width;
        int height;
    } cases[] = {
        {"tivoran_bg", 935, 574},
        {"tivoran_point", 23, 27},
        {"tivoran_each_dialogsmallcircle", 573, 573},  // decoded larger than it is shown
        {"tivoran_bankcard_tipstime", 300, 75},
        {"tivoran_active_bg", 1136, 640},  // decoded without a design size
        {"tivoran_bankcard_getbg", 1136, 640},
        {"tivoran_bankcard_jp7", 175, 211},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* spec = render::findImageSpec(c.name);
        // Fatal, because the size checks that follow read through the pointer.
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->width, c.width);
        EXPECT_EQ(spec->height, c.height);
    }
    EXPECT_EQ(render::findImageSpec("tivoran_each_dialogguang"), nullptr) << "a file name, not a drawable";
}

TEST(DefaultImageSetTest, drawn_images_have_their_size_and_kinds_differ_in_colour) {
    // The lookups in this test are dereferenced at once, which relies on these names being in the
    // set, as the first test requires.
    const auto panel = render::drawDefaultImage(*render::findImageSpec("tivoran_bg"));
    const auto button = render::drawDefaultImage(*render::findImageSpec("tivoran_notice_button"));
    const auto picture = render::drawDefaultImage(*render::findImageSpec("tivoran_bankcard_jp1"));
    ASSERT_EQ(panel->width, 935);
    ASSERT_EQ(panel->height, 574);
    EXPECT_EQ(panel->source, "drawable:tivoran_bg");
    // Samples one eighth across and half-way down, which is (116, 287) on the 935 x 574 panel.
    // Alpha is masked off so that only the colour is compared.
    const auto middleLeft = [](const tk::Bitmap& b) { return b.at(b.width / 8, b.height / 2) & 0xFFFFFF; };
    EXPECT_NE(middleLeft(*panel), middleLeft(*button));
    EXPECT_NE(middleLeft(*panel), middleLeft(*picture));
    EXPECT_NE(middleLeft(*button), middleLeft(*picture));

    // A panel's frame differs from its body, so a stretched panel still shows its edges.
    const int border = render::panelBorderWidth(*render::findImageSpec("tivoran_bg"));
    // Half a border width in from the left lies within the frame, and three border widths in lies
    // past it on the body, both at the same height.
    EXPECT_NE(panel->at(border / 2, panel->height / 2), panel->at(border * 3, panel->height / 2));

    // Selected and unselected variants of a tab are told apart.
    const auto selected = render::drawDefaultImage(*render::findImageSpec("tivoran_bankcard_click"));
    const auto unselected = render::drawDefaultImage(*render::findImageSpec("tivoran_bankcard_unclick"));
    EXPECT_NE(selected->at(10, 20), unselected->at(10, 20));
}

TEST(DefaultImageSetTest, writing_the_set_gives_a_decodable_file_per_name_and_the_glow_file) {
    // The process id keeps runs at the same time apart. Neither folder level is made here, so
    // writing the set has to create both.
    const fs::path dir = fs::temp_directory_path() / ("opsui-res-" + std::to_string(::getpid())) / "res";
    render::writeImageSet(dir);
    for (const auto& spec : render::defaultImageSet()) {
        SCOPED_TRACE(spec.name);
        const auto decoded = render::decodePngFile(dir / (spec.name + ".png"));
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->width, spec.width);
        EXPECT_EQ(decoded->height, spec.height);
    }
    // This file is written beside the set though its name has no spec, so the loop above does not
    // reach it.
    EXPECT_NE(render::decodePngFile(dir / "tivoran_each_dialogguang.png"), nullptr);
    // The stamp comes last and says which set this is: without it, or with another, the folder
    // is no current set.
    EXPECT_TRUE(render::isCurrentImageSet(dir));
    std::ofstream(dir / render::IMAGE_SET_STAMP, std::ios::trunc) << "110 images 0000000000000000\n";
    EXPECT_FALSE(render::isCurrentImageSet(dir));
    fs::remove(dir / render::IMAGE_SET_STAMP);
    EXPECT_FALSE(render::isCurrentImageSet(dir));
    // A folder that does not exist is answered with false and not with an error.
    EXPECT_FALSE(render::isCurrentImageSet(dir / "missing"));
    // Removes the folder named after the process, and res inside it.
    fs::remove_all(dir.parent_path());
}

// The pixels of `b` inside the rectangle that differ from `fill` in colour.
int inkPixels(const tk::Bitmap& b, std::uint32_t fill, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        // Each comparison adds 0 or 1. Alpha is left out on both sides, and x1 and y1 are
        // themselves excluded, so (0, 0, 200, 20) covers the top 20 rows of a picture 200 wide.
        for (int x = x0; x < x1; ++x) n += (b.at(x, y) & 0xFFFFFF) != (fill & 0xFFFFFF);
    }
    return n;
}

TEST(DefaultImageSetTest, the_page_overlay_is_an_outline_with_a_clear_middle) {
    const auto overlay = render::drawDefaultImage(*render::findImageSpec("tivoran_right_nullbg"));
    ASSERT_EQ(overlay->width, 552);
    // Pixels are held as 0xAARRGGBB, so the shift leaves alpha alone, from 0 for clear to 255 for
    // opaque.
    const auto alpha = [&](int x, int y) { return overlay->at(x, y) >> 24; };
    EXPECT_EQ(alpha(overlay->width / 2, overlay->height / 2), 0u) << "what lies beneath shows";
    // A second point off the centre, so that the test does not rest on one pixel.
    EXPECT_EQ(alpha(overlay->width / 3, overlay->height * 2 / 3), 0u);
    // The dashed frame: along the left edge some pixels are drawn and some are gaps.
    int drawn = 0;
    // Walks down the column one pixel in from the edge and counts the pixels that are more than
    // half opaque.
    for (int y = 0; y < overlay->height; ++y) drawn += alpha(1, y) > 0x80;
    // No frame at all would give 0 and a solid line the full height; dashes must land between a
    // third of the height and all of it.
    EXPECT_GT(drawn, overlay->height / 3);
    EXPECT_LT(drawn, overlay->height);
}

TEST(DefaultImageSetTest, a_label_takes_the_largest_size_that_fits_then_wraps_then_is_cut_short) {
    // Three words, so that there are spaces to break the label at when it has to wrap.
    const std::string name = "tivoran bankcard buttonclick";
    const struct Case {
        const char* what;
        std::string text;
        double width, height, preferred;
        double size;  // 0: below the preferred size, not the smallest
        bool wrapped;
        bool elided;
    } cases[] = {
        {"room to spare: the preferred size", "ad.png", 400, 100, 14, 14, false, false},
        {"the preferred size is kept within 5 to 14", "ad.png", 400, 100, 40, 14, false, false},
        {"a narrower box: a smaller size on one line", name, 150, 20, 14, 0, false, false},
        {"narrow and tall: broken over lines", name, 60, 80, 14, 0, true, false},
        {"too small for any of it: the smallest size, cut short", name, 30, 6, 14, 5, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fit = render::fitLabel(c.text, c.width, c.height, c.preferred);
        if (c.size > 0) {
            EXPECT_EQ(fit.size, c.size);
        } else {
            // For the cases marked 0 the exact size depends on the font, so only the range is
            // checked: smaller than what was asked for and larger than the smallest size, 5.
            EXPECT_LT(fit.size, std::min(c.preferred, 14.0));
            EXPECT_GT(fit.size, 5);
        }
        EXPECT_EQ(fit.lines > 1, c.wrapped) << fit.lines << " lines";
        EXPECT_EQ(fit.elided, c.elided);
        // For a label cut short only the width is held to the box, in the last check of this test.
        if (!c.elided) {
            EXPECT_LE(fit.width, c.width);
            EXPECT_LE(fit.height, c.height);
            // The largest size: one size up would not fit the same way.
            if (fit.size < 14 && fit.size < c.preferred) {
                // Asks again with one size more as the preference. If the first fit was 9, a
                // preference of 10 must still come back as 9; were 10 returned, the first answer
                // was not the largest.
                const auto larger = render::fitLabel(c.text, c.width, c.height, fit.size + 1);
                EXPECT_EQ(larger.size, fit.size);
            }
        }
    }
    EXPECT_LE(render::fitLabel(name, 30, 6, 14).width, 30) << "the cut-short line keeps to the box";
}

TEST(DefaultImageSetTest, a_network_picture_carries_its_file_name_in_a_colour_that_reads) {
    // A light ground needs dark ink and a dark ground light ink, and darkInk says which is
    // expected.
    const struct {
        std::uint32_t color;
        bool darkInk;
    } cases[] = {{0xFFFFE070u, true}, {0xFF203040u, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        const auto picture = render::drawLabelledPicture(200, 100, c.color, "prize-diamond.png");
        ASSERT_EQ(picture.width, 200);
        ASSERT_EQ(picture.height, 100);
        // Near the corner there is no ink, so the pixel must equal the given colour exactly, alpha
        // included.
        EXPECT_EQ(picture.at(2, 2), c.color) << "the colour fills it";
        // The name is written across the middle band and nowhere near the top and bottom.
        EXPECT_GT(inkPixels(picture, c.color, 0, 30, 200, 70), 100);
        // These two bands must hold not a single differing pixel, so even the faint edge of a
        // glyph straying into them fails the test.
        EXPECT_EQ(inkPixels(picture, c.color, 0, 0, 200, 20), 0);
        EXPECT_EQ(inkPixels(picture, c.color, 0, 80, 200, 100), 0);
        // Each starts at the far end of its range, so that the first pixel replaces it.
        std::uint32_t darkest = 0xFF, lightest = 0;
        for (std::uint32_t px : picture.pixels) {
            // Green stands in for brightness, as it weighs most in how light a colour looks.
            const std::uint32_t g = (px >> 8) & 0xFF;
            darkest = std::min(darkest, g);
            lightest = std::max(lightest, g);
        }
        if (c.darkInk) {
            // The ground's own green is 0xE0, so only the ink can bring the darkest value below
            // 0x40.
            EXPECT_LT(darkest, 0x40u);
        } else {
            // Here the ground's green is 0x30, so a value above 0xC0 can only come from the ink.
            EXPECT_GT(lightest, 0xC0u);
        }
    }
    // A picture too small for its name still gets one, cut short.
    const auto tiny = render::drawLabelledPicture(1, 1, 0xFF000000u, "a-very-long-file-name.png");
    // One pixel leaves no room for a letter; what matters is that fitting the label copes with
    // such a box and the picture keeps the size asked for.
    EXPECT_EQ(tiny.width, 1);
}

TEST(DefaultImageSetTest, a_picture_stretched_where_it_is_shown_has_its_name_written_for_that_size) {
    // The store's tab titles are 474 x 40 pictures shown 151 x 56: the name is laid out for the
    // shown size and squeezed across, so its ink spans most of the picture's width.
    const auto tab = render::drawDefaultImage(*render::findImageSpec("tivoran_bankcard_manage1"));
    // Starting from the opposite ends means that a picture with no white pixel gives a negative
    // span and fails the check below.
    int left = tab->width, right = 0;
    for (int y = 0; y < tab->height; ++y) {
        for (int x = 0; x < tab->width; ++x) {
            // Only pure white counts as ink, so the blended edges of letters are left out and the
            // span comes out slightly short, never long.
            if ((tab->at(x, y) & 0xFFFFFF) == 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // For a width of 474 the bound is 474 * 3 / 5 = 284 pixels in whole numbers. A name laid out
    // for the picture's own shape, without the stretch, would be much narrower.
    EXPECT_GT(right - left, tab->width * 3 / 5) << "ink from " << left << " to " << right;
}

}  // namespace
