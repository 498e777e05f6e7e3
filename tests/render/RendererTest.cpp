/*
 * Draws small display lists through the real renderer and checks single pixels whose colours can
 * be worked out by hand. A test fills a list, hands it to the renderer as one or more layers, each
 * with a dim amount and an origin, and probes the bitmap on both sides of an expected boundary.
 * Frames start from opaque white unless a test changes the options, so white at a probe usually
 * means that nothing was drawn there. The last test checks the lifetime of cached surfaces without
 * a renderer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "render/BitmapSurfaceCache.h"
#include "render/Renderer.h"

namespace {

using tk::Color::argb;

// The colour is stored as straight ARGB, and the result stays mutable so that tests can repaint or
// shorten its pixels.
std::shared_ptr<tk::Bitmap> solid(int w, int h, tk::ColorInt c) {
    auto b = std::make_shared<tk::Bitmap>();
    b->width = w;
    b->height = h;
    b->pixels.assign(static_cast<std::size_t>(w) * h, c);
    return b;
}

// A bitmap with a `border`-wide red frame around a blue middle.
std::shared_ptr<tk::Bitmap> framed(int w, int h, int border) {
    auto b = solid(w, h, tk::Color::BLUE);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The frame lies inside the given size: with w = 12 and border = 3, columns 0 to 2 and
            // 9 to 11 are red and 3 to 8 are blue.
            if (x < border || y < border || x >= w - border || y >= h - border) {
                b->pixels[static_cast<std::size_t>(y) * w + x] = tk::Color::RED;
            }
        }
    }
    return b;
}

// Compares all four channels, alpha included, one byte at a time. The bytes are cast to int before
// the subtraction, since an unsigned difference would wrap below zero.
bool near(tk::ColorInt a, tk::ColorInt b, int tolerance = 2) {
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance) {
            return false;
        }
    }
    return true;
}

// Each test gets a fresh fixture and so a fresh renderer; options changed in one test do not reach
// another.
class RendererTest : public ::testing::Test {
protected:
    tk::Bitmap draw(const tk::DisplayList& list, int w = 100, int h = 100) {
        return renderer_.render({{&list, 0, {}}}, w, h);
    }
    void expectPixel(const tk::Bitmap& shot, int x, int y, tk::ColorInt want) {
        // The tolerance is passed explicitly because a function given as a predicate does not
        // carry its default arguments along.
        EXPECT_PRED3(near, shot.at(x, y), want, 2) << "at " << x << "," << y << " got " << tk::Color::toHex(shot.at(x, y));
    }

    render::Renderer renderer_{render::RenderOptions{false, tk::Color::WHITE}};
};

// Blue at alpha 128 leaves 127/255 of what is below: over red that gives (127, 0, 128), over white
// (127, 127, 255).
TEST_F(RendererTest, fills_are_drawn_in_order_with_their_own_alpha) {
    tk::DisplayList list;
    list.add(tk::FillRectOp{{10, 10, 60, 60}, tk::Color::RED});
    list.add(tk::FillRectOp{{30, 30, 90, 90}, argb(128, 0, 0, 255)});
    const auto shot = draw(list);
    expectPixel(shot, 5, 5, tk::Color::WHITE);
    expectPixel(shot, 20, 20, tk::Color::RED);
    expectPixel(shot, 45, 45, argb(255, 127, 0, 128));
    expectPixel(shot, 80, 80, argb(255, 127, 127, 255));
}

TEST_F(RendererTest, an_alpha_applies_to_the_group_up_to_its_restore) {
    tk::DisplayList list;
    list.save();
    list.add(tk::AlphaOp{0.5f});
    // Overlapping opaque children of a half-transparent view: the overlap is not darker.
    list.add(tk::FillRectOp{{0, 0, 60, 100}, tk::Color::BLACK});
    // Overlaps the first rectangle from x 40 to 60. Half black over white is 128; were the alpha
    // applied to each fill, the overlap would fall to about 64.
    list.add(tk::FillRectOp{{40, 0, 100, 100}, tk::Color::BLACK});
    list.restore();
    list.add(tk::FillRectOp{{0, 90, 10, 100}, tk::Color::BLACK});  // after the restore: opaque again
    const auto shot = draw(list);
    expectPixel(shot, 20, 50, argb(255, 128, 128, 128));
    expectPixel(shot, 50, 50, argb(255, 128, 128, 128));
    expectPixel(shot, 5, 95, tk::Color::BLACK);
}

// The nested alpha of 0.5 must not bring the red back: it acts inside a group that is already at
// zero. Green, added after both restores, shows that drawing resumes.
TEST_F(RendererTest, a_zero_alpha_hides_everything_up_to_its_restore) {
    tk::DisplayList list;
    list.save();
    list.add(tk::AlphaOp{0});
    list.save();
    list.add(tk::AlphaOp{0.5f});
    list.add(tk::FillRectOp{{0, 0, 100, 100}, tk::Color::RED});
    list.restore();
    list.restore();
    list.add(tk::FillRectOp{{0, 0, 10, 10}, tk::Color::GREEN});
    const auto shot = draw(list);
    expectPixel(shot, 50, 50, tk::Color::WHITE);
    expectPixel(shot, 5, 5, tk::Color::GREEN);
}

TEST_F(RendererTest, translate_rotate_and_clip_apply_until_restore) {
    tk::DisplayList list;
    list.save();
    list.add(tk::TranslateOp{50, 0});
    // The clip is given in translated coordinates, so it keeps x 50 to 70 and y 0 to 20 of the
    // frame although the fill is far larger.
    list.add(tk::ClipRectOp{{0, 0, 20, 20}});
    list.add(tk::FillRectOp{{0, 0, 100, 100}, tk::Color::RED});
    list.restore();
    list.save();
    // Clockwise quarter turn about (50, 50): a bar right of the pivot ends up below it.
    list.add(tk::RotateOp{90, 50, 50});
    // The turn takes the bar to x 45 to 55 and y 60 to 90, so (50, 75) is blue and its old place
    // at (75, 50) is empty.
    list.add(tk::FillRectOp{{60, 45, 90, 55}, tk::Color::BLUE});
    list.restore();
    const auto shot = draw(list);
    expectPixel(shot, 60, 10, tk::Color::RED);
    expectPixel(shot, 75, 10, tk::Color::WHITE);
    expectPixel(shot, 40, 10, tk::Color::WHITE);
    expectPixel(shot, 50, 75, tk::Color::BLUE);
    expectPixel(shot, 75, 50, tk::Color::WHITE);
}

TEST_F(RendererTest, a_bitmap_stretches_to_its_rectangle_and_a_source_rect_picks_a_part) {
    auto bitmap = solid(4, 4, tk::Color::GREEN);
    // Only the last column is red. Stretched from 4 to 80 pixels, each column is 20 wide, so red
    // covers x 60 to 80.
    for (int y = 0; y < 4; ++y) bitmap->pixels[static_cast<std::size_t>(y) * 4 + 3] = tk::Color::RED;
    tk::DisplayList list;
    list.add(tk::ImageOp{{0, 0, 80, 40}, bitmap, std::nullopt, std::nullopt});
    // The source rectangle is that one red column. Smoothing that read past its left edge would
    // mix green into x = 0, which is why the outermost pixels are probed.
    list.add(tk::ImageOp{{0, 50, 40, 100}, bitmap, tk::RectF{3, 0, 4, 4}, std::nullopt});
    const auto shot = draw(list);
    expectPixel(shot, 10, 20, tk::Color::GREEN);
    expectPixel(shot, 75, 20, tk::Color::RED);
    expectPixel(shot, 85, 20, tk::Color::WHITE);
    expectPixel(shot, 0, 50, tk::Color::RED);  // the part's edge does not pick up its neighbour
    expectPixel(shot, 39, 99, tk::Color::RED);
}

// The 3-pixel edges keep their size while the 6 x 6 middle grows to 94 x 54. The probes sit on the
// last edge pixel and the first middle pixel, for example x 2 and 3, then 96 and 97.
TEST_F(RendererTest, a_nine_patch_keeps_its_edges_and_stretches_its_middle) {
    tk::DisplayList list;
    list.add(tk::ImageOp{{0, 0, 100, 60}, framed(12, 12, 3), std::nullopt, tk::Insets{3, 3, 3, 3}});
    const auto shot = draw(list);
    for (int x : {0, 2, 97, 99}) expectPixel(shot, x, 30, tk::Color::RED);
    for (int x : {3, 50, 96}) expectPixel(shot, x, 30, tk::Color::BLUE);
    for (int y : {0, 2, 57, 59}) expectPixel(shot, 50, y, tk::Color::RED);
    expectPixel(shot, 50, 3, tk::Color::BLUE);
    expectPixel(shot, 50, 56, tk::Color::BLUE);
}

TEST_F(RendererTest, a_nine_patch_smaller_than_its_edges_shrinks_them_in_proportion) {
    tk::DisplayList list;
    // Edges of 4 + 4 need 8 pixels but only 6 are there, so they shrink by 6/8 to 3 each and leave
    // no room for the blue middle.
    list.add(tk::ImageOp{{0, 0, 6, 6}, framed(12, 12, 4), std::nullopt, tk::Insets{4, 4, 4, 4}});
    const auto shot = draw(list, 10, 10);
    expectPixel(shot, 0, 0, tk::Color::RED);
    expectPixel(shot, 5, 5, tk::Color::RED);
    expectPixel(shot, 8, 8, tk::Color::WHITE);
}

TEST_F(RendererTest, translucent_bitmaps_blend_with_straight_alpha) {
    tk::DisplayList list;
    list.add(tk::ImageOp{{0, 0, 10, 10}, solid(2, 2, argb(128, 255, 0, 0)), std::nullopt, std::nullopt});
    const auto shot = draw(list, 10, 10);
    expectPixel(shot, 5, 5, argb(255, 255, 127, 127));
}

// Four images that must be skipped without failing: three pixels for a 4 x 4 size, a null bitmap,
// a source rectangle wholly outside its bitmap, and a target of zero width. The first three
// targets cover the probed pixel, so any of them drawn would show.
TEST_F(RendererTest, empty_and_malformed_images_draw_nothing) {
    auto broken = solid(4, 4, tk::Color::RED);
    broken->pixels.resize(3);
    tk::DisplayList list;
    list.add(tk::ImageOp{{0, 0, 10, 10}, broken, std::nullopt, std::nullopt});
    list.add(tk::ImageOp{{0, 0, 10, 10}, nullptr, std::nullopt, std::nullopt});
    list.add(tk::ImageOp{{0, 0, 10, 10}, solid(4, 4, tk::Color::RED), tk::RectF{8, 8, 9, 9}, std::nullopt});
    list.add(tk::ImageOp{{5, 5, 5, 9}, solid(4, 4, tk::Color::RED), std::nullopt, std::nullopt});
    const auto shot = draw(list, 10, 10);
    expectPixel(shot, 5, 5, tk::Color::WHITE);
}

TEST_F(RendererTest, unbalanced_restores_and_saves_do_not_leak_into_the_next_layer) {
    tk::DisplayList first;
    first.restore();  // no matching save
    first.save();
    first.add(tk::TranslateOp{50, 50});
    first.add(tk::AlphaOp{0.5f});
    first.add(tk::FillRectOp{{0, 0, 10, 10}, tk::Color::BLACK});
    // no restore: the painter closes it
    tk::DisplayList second;
    second.add(tk::FillRectOp{{0, 0, 10, 10}, tk::Color::RED});
    const auto shot = renderer_.render({{&first, 0, {}}, {&second, 0, {}}}, 100, 100);
    // The unclosed translation and alpha still hold for the first layer's own fill, which lands at
    // 50 to 60 in half black.
    expectPixel(shot, 55, 55, argb(255, 128, 128, 128));
    // Had that state leaked, the second layer's red would be shifted by 50 and half transparent
    // instead of opaque at its own place.
    expectPixel(shot, 5, 5, tk::Color::RED);
    expectPixel(shot, 65, 65, tk::Color::WHITE);
}

// A dim of 0.6 leaves 255 * 0.4 = 102 of the white. It is applied before the dialog is drawn, so
// the dialog stays pure red from 40 to 60, and x = 39, just outside it, shows the dimmed content.
TEST_F(RendererTest, a_layer_dims_what_lies_below_and_is_drawn_at_its_origin) {
    tk::DisplayList content;
    content.add(tk::FillRectOp{{0, 0, 100, 100}, tk::Color::WHITE});
    tk::DisplayList dialog;
    dialog.add(tk::FillRectOp{{0, 0, 20, 20}, tk::Color::RED});
    const auto shot = renderer_.render({{&content, 0, {}}, {&dialog, 0.6f, {40, 40}}}, 100, 100);
    expectPixel(shot, 10, 10, argb(255, 102, 102, 102));
    expectPixel(shot, 50, 50, tk::Color::RED);
    expectPixel(shot, 39, 50, argb(255, 102, 102, 102));
}

TEST_F(RendererTest, view_markers_show_only_in_overlay_mode) {
    tk::DisplayList list;
    list.add(tk::ViewMarkerOp{{10, 10, 90, 90}, 14, "RelativeLayout"});
    const auto plain = draw(list);
    expectPixel(plain, 10, 50, tk::Color::WHITE);

    // The new options take effect with the next draw, so the same list can be compared with and
    // without the overlay.
    renderer_.setOptions({true, tk::Color::WHITE});
    const auto overlay = draw(list);
    EXPECT_FALSE(near(overlay.at(10, 50), tk::Color::WHITE)) << "outlined";
    EXPECT_TRUE(near(overlay.at(50, 50), tk::Color::WHITE)) << "inside stays clear";
    bool label = false;  // the id's label is dark with light text, inside the top-left corner
    for (int y = 11; y < 24; ++y) {
        // The lowest byte is blue. On a white ground a value below 100 can come only from
        // something dark drawn there.
        for (int x = 11; x < 24; ++x) label = label || (overlay.at(x, y) & 0xFF) < 100;
    }
    EXPECT_TRUE(label);
}

TEST_F(RendererTest, text_runs_draw_their_background_and_underline) {
    tk::DisplayList list;
    tk::TextRunOp run;
    run.x = 10;
    run.baseline = 40;
    run.text = "ab";
    run.sizePx = 20;
    run.color = tk::Color::BLACK;
    run.background = tk::Color::YELLOW;
    run.width = 60;
    // The ascent is negative, measured up from the baseline: the background runs from y 40 - 18 =
    // 22 to 40 + 5 = 45, and from x 10 to 10 + 60 = 70.
    run.ascent = -18;
    run.descent = 5;
    run.underline = true;
    list.add(run);
    const auto shot = draw(list);
    // The background follows the run's given width, not its letters, so it still shows at x 65,
    // near its right end.
    expectPixel(shot, 65, 25, tk::Color::YELLOW);
    expectPixel(shot, 65, 20, tk::Color::WHITE);
    expectPixel(shot, 75, 30, tk::Color::WHITE);
    bool underline = false;
    for (int y = 40; y < 45; ++y) underline = underline || (shot.at(15, y) & 0xFF) < 100;
    EXPECT_TRUE(underline);
}

TEST_F(RendererTest, a_frame_shows_nothing_of_the_frame_before_it) {
    // The frame's memory is reused between frames of one size; each starts from the clear colour.
    tk::DisplayList busy;
    busy.add(tk::FillRectOp{{0, 0, 100, 100}, tk::Color::RED});
    // The picture itself is not needed; drawing it leaves red in the renderer's memory for the
    // next frame to clear.
    draw(busy);
    const tk::DisplayList empty;
    const auto clear = draw(empty);
    expectPixel(clear, 50, 50, tk::Color::WHITE);
    // Blending a fully transparent colour would change nothing, so the red of the 40 x 30 frame
    // would survive. The last check therefore expects exactly 0.
    renderer_.setOptions(render::RenderOptions{false, argb(0, 0, 0, 0)});
    EXPECT_EQ(draw(busy, 40, 30).at(39, 29), tk::Color::RED) << "another size";
    EXPECT_EQ(draw(empty, 40, 30).at(20, 20), 0u) << "a transparent clear colour replaces, not blends";
}

TEST(BitmapSurfaceCacheTest, surfaces_are_reused_while_held_and_dropped_after) {
    render::BitmapSurfaceCache cache;
    auto bitmap = solid(2, 2, tk::Color::RED);
    tk::BitmapPtr held = bitmap;
    cairo_surface_t* first = cache.surfaceFor(held);
    EXPECT_EQ(cache.surfaceFor(held), first);
    // Both pointers own the bitmap, so both must go before prune can find it unused. The size of 0
    // also shows that the cache does not keep the bitmap alive by itself.
    held.reset();
    bitmap.reset();
    cache.prune();
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
