#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/BitmapSurfaceCache.h"
#include "render/DisplayListPainter.h"
#include "render/ScaledPictureCache.h"

namespace {

// Wide, so that a picture can lie far from the origin, where fixed-point rounding shows.
constexpr int kFrameWidth = 1280;
constexpr int kFrameHeight = 120;

// A picture whose every pixel differs from its neighbours, partly transparent or opaque, so that
// any change of the sampling position or of the compositing shows in the result; and its surface.
struct Picture {
    explicit Picture(std::uint32_t seed, bool opaque = false) {
        auto b = std::make_shared<tk::Bitmap>();
        b->width = 37;
        b->height = 23;
        std::uint32_t state = seed;
        for (int i = 0; i < b->width * b->height; ++i) {
            state = state * 1664525u + 1013904223u;
            const std::uint32_t a = opaque || i % 5 == 0 ? 255 : (state >> 24) | 0x20;
            b->pixels.push_back((a << 24) | (state & 0xFFFFFF));
        }
        bitmap = b;
        surface = render::BitmapSurfaceCache::toSurface(*bitmap);
    }
    ~Picture() { cairo_surface_destroy(surface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    tk::BitmapPtr bitmap;
    cairo_surface_t* surface = nullptr;
};

struct Case {
    std::string name;
    tk::RectF src;
    tk::RectF dst;
    double dx = 0;
    double dy = 0;
    std::optional<tk::RectF> clip;  // an outer clip before the picture, in the translated space
    double degrees = 0;
    bool group = false;  // drawn inside a pushed group (a view with an alpha)
    bool keepable = true;
};

// One frame: a busy background, then the picture as the case draws it. `boxClips`: the cache is
// told that the clips are rectangles under a matrix that only moves, as they are unless turned.
std::vector<unsigned char> drawFrame(const Case& c, const Picture& picture, render::ScaledPictureCache* cache,
    bool boxClips = true) {
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFrameWidth, kFrameHeight);
    cairo_t* cr = cairo_create(frame);
    cairo_set_source_surface(cr, picture.surface, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_paint(cr);
    cairo_translate(cr, c.dx, c.dy);
    if (c.degrees != 0) cairo_rotate(cr, c.degrees * 3.14159265358979 / 180.0);
    if (c.clip) {
        cairo_rectangle(cr, c.clip->left, c.clip->top, c.clip->width(), c.clip->height());
        cairo_clip(cr);
    }
    if (c.group) cairo_push_group(cr);
    render::DisplayListPainter::drawSurface(cr, picture.surface, c.src, c.dst, cache, picture.bitmap,
        boxClips && c.degrees == 0);
    if (c.group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.6);
    }
    cairo_destroy(cr);
    cairo_surface_flush(frame);
    const unsigned char* data = cairo_image_surface_get_data(frame);
    std::vector<unsigned char> out(data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(frame)) * kFrameHeight);
    cairo_surface_destroy(frame);
    return out;
}

std::size_t differingBytes(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

TEST(ScaledPictureCacheTest, a_kept_picture_gives_the_very_pixels_of_a_fresh_scaling) {
    const tk::RectF whole{0, 0, 37, 23};
    const std::vector<Case> cases = {
        {"whole, enlarged by a fraction at a fractional place", whole, {0, 0, 62.4375f, 38.8125f}, 17.09375, 5.6875, std::nullopt},
        {"whole, the screens' scale", whole, {0, 0, 37 * 1.6875f, 23 * 1.6875f}, 21.96875, 31.9375, std::nullopt},
        {"whole, the screens' scale, far from the origin", whole, {0, 0, 37 * 1.6875f, 23 * 1.6875f}, 1171.09375, 55.6875, std::nullopt},
        {"whole, enlarged a lot, far from the origin", whole, {0, 0, 37 * 5.3f, 23 * 4.9f}, 1071.3, 3.1, std::nullopt},
        {"whole, shrunk", whole, {2.25f, 3.5f, 27.75f, 15.125f}, 40.4, 60.7, std::nullopt},
        {"whole, pixel-aligned and unscaled", whole, {0, 0, 37, 23}, 10, 20, std::nullopt},
        {"whole, pixel-aligned and doubled", whole, {0, 0, 74, 46}, 3, 4, std::nullopt},
        {"whole, pixel-aligned and doubled, under a whole-pixel clip", whole, {0, 0, 74, 46}, 3, 4, tk::RectF{5, 6, 60, 40}},
        {"whole, pixel-aligned and doubled, under a fractional clip", whole, {0, 0, 74, 46}, 3, 4, tk::RectF{5.5f, 6, 60, 40.25f}},
        {"a piece, as a nine-patch draws", {5, 4, 30, 19}, {0.5f, 0.25f, 80.75f, 40.5f}, 12.3, 7.9, std::nullopt},
        {"a one-pixel edge stretched", {0, 0, 1, 23}, {0, 0, 3.375f, 50.625f}, 99.1, 11.6, std::nullopt},
        {"under an outer fractional clip", whole, {0, 0, 90.5f, 60.25f}, 5.5, 5.5, tk::RectF{10.3f, 7.7f, 70.1f, 44.9f}},
        {"partly off the frame", whole, {0, 0, 80.1f, 50.3f}, 120.4, -20.2, std::nullopt},
        {"over nearly the whole frame, composited in bands", whole, {0, 0, 1270.3f, 115.6f}, 3.4, 2.2, std::nullopt},
        {"turned: drawn directly", whole, {0, 0, 50.5f, 30.25f}, 60.2, 20.1, std::nullopt, 12, false, false},
        {"inside a group: drawn directly", whole, {0, 0, 50.5f, 30.25f}, 30.7, 20.3, std::nullopt, 0, true, false},
    };
    // Translucent pixels are blended when copied; opaque ones over whole pixels are copied as they are.
    const Picture translucent(7);
    const Picture opaque(5, true);
    // Kept pixels are composited by cairo through the clip, or, under rectangle clips, inside
    // the clip's whole pixels by the cache itself: both give cairo's pixels.
    for (const bool boxClips : {false, true}) {
        for (const Picture* picture : {&translucent, &opaque}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name + (picture == &opaque ? ", opaque" : ", translucent") +
                    (boxClips ? ", rectangle clips" : ""));
                const auto fresh = drawFrame(c, *picture, nullptr);
                render::ScaledPictureCache cache;
                // Seen once, kept on the second frame, copied on the third.
                for (int frame = 0; frame < 3; ++frame) {
                    EXPECT_EQ(differingBytes(drawFrame(c, *picture, &cache, boxClips), fresh), 0u) << "frame " << frame;
                    cache.prune();
                }
                EXPECT_EQ(cache.stats().made, c.keepable ? 1u : 0u);
                EXPECT_EQ(cache.stats().hits, c.keepable ? 1u : 0u);
            }
        }
    }
}

TEST(ScaledPictureCacheTest, a_picture_moved_or_clipped_otherwise_is_scaled_anew_with_its_own_pixels) {
    const Picture picture(11);
    render::ScaledPictureCache cache;
    const tk::RectF whole{0, 0, 37, 23};
    const tk::RectF dst{0, 0, 62.4375f, 38.8125f};
    // The same picture at places and clips that share one key's picture, source and size.
    const std::vector<Case> places = {{"here", whole, dst, 17.09375, 5.6875, std::nullopt},
        {"moved a whole pixel", whole, dst, 18.09375, 5.6875, std::nullopt},
        {"moved by a fraction", whole, dst, 17.5, 6.25, std::nullopt},
        {"clipped", whole, dst, 17.09375, 5.6875, tk::RectF{3.5f, 2.5f, 40.25f, 30.75f}}};
    for (int round = 0; round < 3; ++round) {
        for (const Case& c : places) {
            SCOPED_TRACE(c.name + ", round " + std::to_string(round));
            EXPECT_EQ(differingBytes(drawFrame(c, picture, &cache), drawFrame(c, picture, nullptr)), 0u);
        }
        cache.prune();
    }
    EXPECT_EQ(cache.size(), places.size());
    EXPECT_EQ(cache.stats().made, places.size());
}

TEST(ScaledPictureCacheTest, kept_pixels_stay_within_the_bound_and_go_with_their_picture) {
    auto picture = std::make_unique<Picture>(3);
    const tk::RectF whole{0, 0, 37, 23};
    // Room for one 40 x 30 picture, not two; a larger one is never kept.
    render::ScaledPictureCache cache(40 * 30 * 4 + 100);
    const Case small{"small", whole, {0, 0, 39.5f, 29.5f}, 0.25, 0.25, std::nullopt};
    const Case other{"other", whole, {0, 0, 39.5f, 29.5f}, 60.25, 50.25, std::nullopt};
    const Case large{"large", whole, {0, 0, 120.5f, 90.5f}, 0.5, 0.5, std::nullopt};
    for (int round = 0; round < 3; ++round) {
        for (const Case* c : {&small, &other, &large}) {
            SCOPED_TRACE(c->name + ", round " + std::to_string(round));
            EXPECT_EQ(differingBytes(drawFrame(*c, *picture, &cache), drawFrame(*c, *picture, nullptr)), 0u);
            EXPECT_LE(cache.bytes(), cache.maxBytes());
            cache.prune();
        }
    }
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_GE(cache.stats().made, 2u);  // the two small ones took turns

    // Within one frame the picture kept for it is not let go for another of the same frame.
    render::ScaledPictureCache tight(40 * 30 * 4 + 100);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(differingBytes(drawFrame(small, *picture, &tight), drawFrame(small, *picture, nullptr)), 0u);
        EXPECT_EQ(differingBytes(drawFrame(other, *picture, &tight), drawFrame(other, *picture, nullptr)), 0u);
        tight.prune();
    }
    EXPECT_EQ(tight.stats().made, 1u);
    EXPECT_EQ(tight.stats().hits, 1u);

    // Once nobody holds the bitmap, the next frame's end lets its pixels go.
    picture.reset();
    cache.prune();
    tight.prune();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_EQ(tight.size(), 0u);
}

}  // namespace
