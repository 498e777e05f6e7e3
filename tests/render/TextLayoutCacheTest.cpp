/*
 * Draws text runs onto small cairo image surfaces and compares raw pixel bytes, once with layouts
 * kept in a cache and once with none, so a layout reused for the wrong run shows up as differing
 * bytes. The cache is then filled past its limits by direct calls, with its size checked after
 * each stage.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "render/DisplayListPainter.h"
#include "render/FontSetup.h"
#include "render/TextLayoutCache.h"

namespace {

// A null `layouts` gives the reference drawing that cached ones are measured against.
std::vector<unsigned char> drawRun(const tk::TextRunOp& run, render::TextLayoutCache* layouts) {
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 240, 60);
    cairo_t* cr = cairo_create(frame);
    cairo_set_font_options(cr, render::FontSetup::instance().fontOptions());
    // Added to the run's own x of 2.5 and baseline of 40.75, this puts the text origin at 5.75,
    // 42.25, off the whole pixels.
    cairo_translate(cr, 3.25, 1.5);
    render::DisplayListPainter::drawTextRun(cr, run, layouts);
    cairo_destroy(cr);
    // Cairo may hold back drawing, so the surface is flushed before its memory is read, and the
    // bytes are copied out before the surface is destroyed.
    cairo_surface_flush(frame);
    const unsigned char* data = cairo_image_surface_get_data(frame);
    std::vector<unsigned char> out(data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(frame)) * 60);
    cairo_surface_destroy(frame);
    return out;
}

tk::TextRunOp run(std::string text, float size, bool bold, bool underline) {
    tk::TextRunOp r;
    r.text = std::move(text);
    r.sizePx = size;
    r.bold = bold;
    r.underline = underline;
    r.x = 2.5f;
    r.baseline = 40.75f;
    r.color = 0xFF112233;
    return r;
}

TEST(TextLayoutCacheTest, a_kept_layout_draws_as_a_fresh_one_and_no_two_runs_share_one_they_differ_in) {
    // Runs that differ in one thing only, each drawn after all the others were kept.
    const std::vector<tk::TextRunOp> runs = {run("理财卡 68", 22, false, false), run("理财卡 68", 22, true, false),
        run("理财卡 68", 22, false, true), run("理财卡 68", 23, false, false), run("理财卡 69", 22, false, false),
        run("", 22, false, false), run("1\xEF\xB8\x8F\xE2\x83\xA3 x100", 30, false, false)};
    render::TextLayoutCache layouts;
    for (const auto& r : runs) drawRun(r, &layouts);
    EXPECT_EQ(layouts.size(), runs.size() - 1);  // an empty text draws nothing and lays nothing out
    for (int round = 0; round < 2; ++round) {
        for (const auto& r : runs) {
            SCOPED_TRACE(r.text + " " + std::to_string(r.sizePx) + (r.bold ? " bold" : "") + (r.underline ? " underlined" : ""));
            EXPECT_TRUE(drawRun(r, &layouts) == drawRun(r, nullptr));
        }
    }
    // Still 6 for the 7 runs: redrawing added no layouts.
    EXPECT_EQ(layouts.size(), runs.size() - 1);
}

TEST(TextLayoutCacheTest, it_keeps_at_most_its_bound_and_lays_out_a_long_text_for_its_draw_alone) {
    render::TextLayoutCache layouts;
    for (std::size_t i = 0; i < render::TextLayoutCache::MAX_LAYOUTS + 50; ++i) {
        // `layoutFor` hands its caller a reference, which must be released even when the cache
        // keeps the layout.
        g_object_unref(layouts.layoutFor("item " + std::to_string(i), 20, false, false));
    }
    EXPECT_EQ(layouts.size(), render::TextLayoutCache::MAX_LAYOUTS);
    // The most recent are kept: asking again for one of them adds nothing.
    g_object_unref(layouts.layoutFor("item " + std::to_string(render::TextLayoutCache::MAX_LAYOUTS + 49), 20, false, false));
    EXPECT_EQ(layouts.size(), render::TextLayoutCache::MAX_LAYOUTS);

    render::TextLayoutCache fresh;
    // One byte over the limit. The text is ASCII, so bytes and characters agree and the count
    // below proves that nothing was cut off.
    PangoLayout* layout = fresh.layoutFor(std::string(render::TextLayoutCache::MAX_TEXT_BYTES + 1, 'x'), 20, false, false);
    EXPECT_EQ(fresh.size(), 0u);
    EXPECT_EQ(pango_layout_get_character_count(layout), static_cast<int>(render::TextLayoutCache::MAX_TEXT_BYTES + 1));
    g_object_unref(layout);
}

}  // namespace
