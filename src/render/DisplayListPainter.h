#pragma once
// Plays one display list onto a cairo context in device pixels. Markers are not drawn inline:
// they are collected in screen coordinates so an overlay can go on top of every layer.

#include <cairo.h>

#include <array>
#include <string>
#include <vector>

#include "render/BitmapSurfaceCache.h"
#include "render/ScaledPictureCache.h"
#include "render/TextLayoutCache.h"
#include "toolkit/DisplayList.h"

namespace render {

/// A view's outline on the screen (four corners, clockwise from top-left) and its id.
struct ScreenMarker {
    std::array<tk::PointF, 4> corners;
    int id = -1;
    std::string type;
};

class DisplayListPainter {
public:
    /// `markers` may be null when no overlay is wanted; `scaled` keeps stretched pictures and
    /// `layouts` laid-out text between frames (null: made afresh for every draw). `unclipped`
    /// says that `cr` comes without a clip: every clip it has is then one the list makes.
    DisplayListPainter(cairo_t* cr, BitmapSurfaceCache& bitmaps, std::vector<ScreenMarker>* markers,
        ScaledPictureCache* scaled = nullptr, TextLayoutCache* layouts = nullptr, bool unclipped = false);

    /// Draws every op; a list with unbalanced Save/Restore is closed off at its end.
    void paint(const tk::DisplayList& list);

    /// Draws `src` of a surface stretched over `dst` (user coordinates), edges clamped so no
    /// neighbouring pixels bleed in. With `scaled` and the bitmap `picture` the surface was made
    /// from, the stretched pixels are kept there for later frames (the same pixels); `boxClips`
    /// as ScaledPictureCache::draw takes it.
    static void drawSurface(cairo_t* cr, cairo_surface_t* surface, const tk::RectF& src, const tk::RectF& dst,
        ScaledPictureCache* scaled = nullptr, const tk::BitmapPtr& picture = nullptr, bool boxClips = false);
    /// A nine-patch: the given edges of `src` keep their size (shrunk in proportion when the
    /// destination is smaller than both together), the middle stretches.
    static void drawNinePatch(cairo_t* cr, cairo_surface_t* surface, const tk::RectF& src,
        const tk::Insets& edges, const tk::RectF& dst, ScaledPictureCache* scaled = nullptr,
        const tk::BitmapPtr& picture = nullptr, bool boxClips = false);
    static void drawTextRun(cairo_t* cr, const tk::TextRunOp& run, TextLayoutCache* layouts = nullptr);
    /// Makes a toolkit colour the source of what `cr` draws next.
    static void setColor(cairo_t* cr, tk::ColorInt c);

private:
    struct Frame {
        int groups = 0;               // alpha groups pushed inside this frame
        std::vector<float> alphas;    // their opacities, innermost last
        bool hidden = false;          // an alpha of 0: nothing up to the Restore shows
        bool turnedClip = false;      // a clip made in it under a turned matrix
    };

    void save();
    void restore();
    void alpha(float a);
    void image(const tk::ImageOp& op);
    void marker(const tk::ViewMarkerOp& op);
    bool hidden() const { return hiddenDepth_ > 0; }
    // Every clip of the context is a rectangle made under a matrix that only moves.
    bool boxClips() const;

    cairo_t* cr_;
    BitmapSurfaceCache& bitmaps_;
    std::vector<ScreenMarker>* markers_;
    ScaledPictureCache* scaled_;
    TextLayoutCache* layouts_;
    bool unclipped_;
    std::vector<Frame> frames_;
    int hiddenDepth_ = 0;
};

}  // namespace render
