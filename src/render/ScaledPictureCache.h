#pragma once
// Stretched pictures kept as drawn: the pixels a bilinear, edge-padded scaling of a picture gives
// over the device area it shows in, made once and copied on every later frame that draws the same
// picture, piece, destination, position and visible area, with the very pixels a fresh scaling gives.
// At most `maxBytes` of pixels besides a scratch frame; one thread only.

#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "toolkit/Bitmap.h"
#include "toolkit/Geometry.h"

namespace render {

class ScaledPictureCache {
public:
    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t{48} << 20;
    /// At most this many places are remembered as drawn once, not yet kept.
    static constexpr std::size_t MAX_SEEN = 4096;

    struct Stats {
        std::uint64_t hits = 0;    // draws copied from a kept picture
        std::uint64_t made = 0;    // pictures scaled and kept
        std::uint64_t direct = 0;  // draws scaled on the spot (first sight, or not keepable)
    };

    explicit ScaledPictureCache(std::size_t maxBytes = DEFAULT_MAX_BYTES) : maxBytes_(maxBytes) {}
    ~ScaledPictureCache();
    ScaledPictureCache(const ScaledPictureCache&) = delete;
    ScaledPictureCache& operator=(const ScaledPictureCache&) = delete;

    /// `src` of `surface`, the surface of `picture`, stretched over `dst` (user coordinates) and
    /// clipped to it, edges clamped so no neighbouring pixels bleed in. `boxClips` says that every
    /// clip of `cr` is a rectangle made under a matrix that only moves, so that the clip is one
    /// rectangle, inside which its whole pixels but the outermost lie entirely.
    void draw(cairo_t* cr, const tk::BitmapPtr& picture, cairo_surface_t* surface, const tk::RectF& src,
        const tk::RectF& dst, bool boxClips = false);
    /// The scaling itself, at the current matrix and operator, without a clip of its own.
    static void paintStretched(cairo_t* cr, cairo_surface_t* surface, const tk::RectF& src, const tk::RectF& dst);

    /// Ends a frame: lets go of the pictures whose bitmaps nobody holds any more.
    void prune();
    void clear();

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }
    std::size_t maxBytes() const { return maxBytes_; }
    const Stats& stats() const { return stats_; }

private:
    struct Key {
        const tk::Bitmap* picture = nullptr;
        std::array<float, 8> rects{};    // src, then dst
        std::array<double, 2> offset{};  // the translation of the matrix
        std::array<int, 4> area{};       // device pixels shown: x, y, width, height
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::weak_ptr<const tk::Bitmap> picture;  // the address may belong to a new bitmap once it is gone
        cairo_surface_t* pixels = nullptr;        // the area's pixels, as scaled
        bool opaque = false;                      // every one of them
        std::list<Key>::iterator recent;
        std::uint64_t lastFrame = 0;
    };

    Entry* make(const Key& key, const tk::BitmapPtr& picture, cairo_surface_t* surface, const tk::RectF& src,
        const tk::RectF& dst, const cairo_matrix_t& m);
    /// Kept pixels over the frame `cr` draws on, at `area` under a rectangle clip (`whole`: the
    /// clip is the area); false when the frame is not an image this can write.
    static bool paintKept(cairo_t* cr, const Entry& kept, const std::array<int, 4>& area, bool whole);
    void drop(std::unordered_map<Key, Entry, KeyHash>::iterator it);

    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::list<Key> recent_;                            // most recently drawn first
    std::unordered_set<Key, KeyHash> seen_;            // drawn once, not yet kept
    cairo_surface_t* scratch_ = nullptr;               // a frame to scale in, at the frame's coordinates
    std::uint64_t frame_ = 0;
    Stats stats_;
};

}  // namespace render
