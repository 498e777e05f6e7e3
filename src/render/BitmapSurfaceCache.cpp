/*
 * Turns straight-alpha toolkit bitmaps into premultiplied Cairo surfaces and back, and remembers
 * one surface per live bitmap. A lookup goes by the bitmap's address and converts on a miss; the
 * entry holds the bitmap weakly, so caching never keeps it alive. The byte total moves with the
 * entries: added on insertion, subtracted when a surface is dropped, zeroed on clear. Pixels
 * changed after the first conversion are not picked up, as a hit returns the stored surface.
 */
#include "render/BitmapSurfaceCache.h"

#include <algorithm>

namespace render {

BitmapSurfaceCache::~BitmapSurfaceCache() { clear(); }

std::size_t BitmapSurfaceCache::surfaceBytes(cairo_surface_t* surface) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
        static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}

void BitmapSurfaceCache::clear() {
    for (auto& [key, entry] : entries_) cairo_surface_destroy(entry.surface);
    entries_.clear();
    bytes_ = 0;
}

// The size is read before the destroy because it comes from the surface itself. The caller must
// erase the map entry, which still holds the pointer.
void BitmapSurfaceCache::drop(cairo_surface_t* surface) {
    bytes_ -= surfaceBytes(surface);
    cairo_surface_destroy(surface);
}

cairo_surface_t* BitmapSurfaceCache::toSurface(const tk::Bitmap& bitmap) {
    // A pixel count that disagrees with the dimensions could send the row reads below past the
    // vector's end.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height)) {
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
    // Cairo reports failure through an error surface rather than null, so the status is tested and
    // that surface is released too.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < bitmap.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint32_t* src = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
        for (int x = 0; x < bitmap.width; ++x) {
            const std::uint32_t c = src[x];
            const std::uint32_t a = c >> 24;
            if (a == 255) {
                row[x] = c;
            } else if (a == 0) {
                row[x] = 0;
            } else {
                // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
                auto mul = [a](std::uint32_t v) { return (v * a + 127) / 255; };
                row[x] = (a << 24) | (mul((c >> 16) & 0xFF) << 16) | (mul((c >> 8) & 0xFF) << 8) | mul(c & 0xFF);
            }
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

tk::Bitmap BitmapSurfaceCache::toBitmap(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    tk::Bitmap out;
    out.width = cairo_image_surface_get_width(surface);
    out.height = cairo_image_surface_get_height(surface);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint32_t* dst = &out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width)];
        for (int x = 0; x < out.width; ++x) {
            const std::uint32_t c = row[x];
            const std::uint32_t a = c >> 24;
            if (a == 255 || a == 0) {
                dst[x] = a == 0 ? 0 : c;
            } else {
                // Undoes the premultiply, though not exactly: 200 stored as 100 at alpha 128 comes
                // back as (25500 + 64) / 128 = 199. The cap stops a channel larger than its alpha
                // from spilling into its neighbour's bits.
                auto unmul = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
                dst[x] = (a << 24) | (unmul((c >> 16) & 0xFF) << 16) | (unmul((c >> 8) & 0xFF) << 8) | unmul(c & 0xFF);
            }
        }
    }
    return out;
}

cairo_surface_t* BitmapSurfaceCache::surfaceFor(const tk::BitmapPtr& bitmap) {
    if (!bitmap) return nullptr;
    auto it = entries_.find(bitmap.get());
    if (it != entries_.end()) {
        // The address may belong to a new bitmap once the old one is gone.
        if (it->second.bitmap.lock() == bitmap) return it->second.surface;
        drop(it->second.surface);
        entries_.erase(it);
    }
    cairo_surface_t* surface = toSurface(*bitmap);
    // Failures are not stored, so a malformed bitmap is tested again on each call.
    if (surface == nullptr) return nullptr;
    entries_.emplace(bitmap.get(), Entry{bitmap, surface});
    bytes_ += surfaceBytes(surface);
    return surface;
}

void BitmapSurfaceCache::prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.bitmap.expired()) {
            drop(it->second.surface);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace render
