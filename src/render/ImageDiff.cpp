/*
 * Walks the area that covers both bitmaps and judges each pixel by its worst channel; compare
 * counts the differing ones and picture paints them. Both apply the same bounds check and the same
 * strict test against the tolerance, so the red pixels are exactly the ones counted.
 */
#include "render/ImageDiff.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/Color.h"

namespace render {

namespace {

// Checks only the upper bounds, as the loops start at 0; both bitmaps must pass before at() is
// called.
bool inside(const tk::Bitmap& b, int x, int y) { return x < b.width && y < b.height; }

}  // namespace

int ImageDiff::channelDifference(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Cast to int before subtracting: 0x10 - 0x14 must give -4, where unsigned arithmetic
        // would wrap.
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return worst;
}

ImageDiff::Result ImageDiff::compare(const tk::Bitmap& expected, const tk::Bitmap& actual, int tolerance) {
    Result r;
    r.sameSize = expected.width == actual.width && expected.height == actual.height;
    const int w = std::max(expected.width, actual.width);
    const int h = std::max(expected.height, actual.height);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Leaves worst alone: sizes 2x1 and 1x2 span 2x2, where one pixel is compared and
            // three just count as differing.
            if (!inside(expected, x, y) || !inside(actual, x, y)) {
                ++r.differing;
                continue;
            }
            const int d = channelDifference(expected.at(x, y), actual.at(x, y));
            r.worst = std::max(r.worst, d);
            if (d > tolerance) ++r.differing;
        }
    }
    return r;
}

tk::Bitmap ImageDiff::picture(const tk::Bitmap& expected, const tk::Bitmap& actual, int tolerance) {
    tk::Bitmap out;
    out.width = std::max(expected.width, actual.width);
    out.height = std::max(expected.height, actual.height);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const std::uint32_t red = tk::Color::argb(255, 255, 0, 0);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            std::uint32_t& p = out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)];
            if (!inside(expected, x, y) || !inside(actual, x, y)) {
                p = red;
                continue;
            }
            const std::uint32_t c = expected.at(x, y);
            // Greys run from 40 for black to 125 for white (255 / 3 + 40); alpha plays no part.
            const int grey = ((((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF)) / 3) / 3 + 40;
            p = channelDifference(c, actual.at(x, y)) > tolerance ? red : tk::Color::argb(255, grey, grey, grey);
        }
    }
    return out;
}

}  // namespace render
