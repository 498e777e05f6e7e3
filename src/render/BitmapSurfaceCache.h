#pragma once
// Cairo surfaces for toolkit bitmaps, converted once and kept while someone holds the bitmap.
// Surfaces it hands out stay valid until the next prune() or clear().

#include <cairo.h>

#include <memory>
#include <unordered_map>

#include "toolkit/Bitmap.h"

namespace render {

class BitmapSurfaceCache {
public:
    BitmapSurfaceCache() = default;
    ~BitmapSurfaceCache();
    BitmapSurfaceCache(const BitmapSurfaceCache&) = delete;
    BitmapSurfaceCache& operator=(const BitmapSurfaceCache&) = delete;

    /// The premultiplied surface of the bitmap, or null for an empty or malformed bitmap.
    cairo_surface_t* surfaceFor(const tk::BitmapPtr& bitmap);
    /// Drops the surfaces of bitmaps that nobody holds any more.
    void prune();
    /// Drops every surface.
    void clear();
    std::size_t size() const { return entries_.size(); }
    /// The pixel bytes of all surfaces.
    std::size_t bytes() const { return bytes_; }

    /// A new premultiplied ARGB32 surface holding the bitmap; the caller owns it.
    static cairo_surface_t* toSurface(const tk::Bitmap& bitmap);
    /// The surface's pixels as a straight-alpha bitmap.
    static tk::Bitmap toBitmap(cairo_surface_t* surface);
    /// The bytes an image surface's pixels take.
    static std::size_t surfaceBytes(cairo_surface_t* surface);

private:
    struct Entry {
        std::weak_ptr<const tk::Bitmap> bitmap;
        cairo_surface_t* surface = nullptr;
    };
    void drop(cairo_surface_t* surface);

    std::unordered_map<const tk::Bitmap*, Entry> entries_;
    std::size_t bytes_ = 0;
};

}  // namespace render
