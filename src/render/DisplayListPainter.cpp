/*
 * Replays a display list onto a cairo context, op by op, so later ops draw over earlier ones. A
 * stack of frames runs beside cairo's own save stack and holds what drawing decisions need: the
 * opacity groups opened in a frame, whether it is hidden, and whether a clip was set in it under
 * rotation or scaling. paint() resets this state and dispatches the ops; pictures and text end in
 * helpers that take the context and caches as arguments. Groups must be popped before the
 * cairo_restore of their frame, so that saves and groups stay nested.
 */
#include "render/DisplayListPainter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/FontSetup.h"

namespace render {

namespace {

void rectangle(cairo_t* cr, const tk::RectF& r) {
    cairo_rectangle(cr, r.left, r.top, r.width(), r.height());
}

// Merges the lambdas into one overload set for std::visit, which picks the branch by op type; a
// new op type needs a branch of its own in paint() to compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

// Scales the 0 to 255 channels to cairo's 0 to 1 range; alpha 128 becomes about 0.5. The colour is
// passed without premultiplying, as cairo_set_source_rgba expects.
void DisplayListPainter::setColor(cairo_t* cr, tk::ColorInt c) {
    cairo_set_source_rgba(cr, tk::Color::red(c) / 255.0, tk::Color::green(c) / 255.0,
        tk::Color::blue(c) / 255.0, tk::Color::alpha(c) / 255.0);
}

// markers, scaled and layouts may each be null: then no markers are collected, pictures are drawn
// directly, and a text layout is built for each run. No reference is taken on cr here, so it must
// outlive the painter's use of it.
DisplayListPainter::DisplayListPainter(cairo_t* cr, BitmapSurfaceCache& bitmaps, std::vector<ScreenMarker>* markers,
    ScaledPictureCache* scaled, TextLayoutCache* layouts, bool unclipped)
    : cr_(cr), bitmaps_(bitmaps), markers_(markers), scaled_(scaled), layouts_(layouts), unclipped_(unclipped) {}

void DisplayListPainter::paint(const tk::DisplayList& list) {
    // The base frame stands for the state before the list; its Restore only closes groups.
    frames_.assign(1, Frame{});
    hiddenDepth_ = 0;
    cairo_save(cr_);
    for (const auto& op : list.ops) {
        std::visit(Overloaded{
                       [&](const tk::SaveOp&) { save(); },
                       [&](const tk::RestoreOp&) { restore(); },
                       [&](const tk::TranslateOp& t) { cairo_translate(cr_, t.dx, t.dy); },
                       [&](const tk::RotateOp& r) {
                           // Moving the origin to the pivot and back keeps the point (px, py)
                           // fixed while everything else turns around it.
                           cairo_translate(cr_, r.px, r.py);
                           cairo_rotate(cr_, r.degrees * std::numbers::pi / 180.0);
                           cairo_translate(cr_, -r.px, -r.py);
                       },
                       [&](const tk::ClipRectOp& c) {
                           cairo_matrix_t m;
                           cairo_get_matrix(cr_, &m);
                           // Only a pure translation leaves the clip an upright, unscaled box. The
                           // matrix includes whatever transform the caller had already set on the
                           // context.
                           if (!(m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0)) frames_.back().turnedClip = true;
                           rectangle(cr_, c.rect);
                           cairo_clip(cr_);
                       },
                       [&](const tk::AlphaOp& a) { alpha(a.alpha); },
                       [&](const tk::FillRectOp& f) {
                           if (hidden() || f.rect.isEmpty() || tk::Color::alpha(f.color) == 0) return;
                           setColor(cr_, f.color);
                           rectangle(cr_, f.rect);
                           cairo_fill(cr_);
                       },
                       [&](const tk::ImageOp& i) { image(i); },
                       [&](const tk::TextRunOp& t) {
                           if (!hidden()) drawTextRun(cr_, t, layouts_);
                       },
                       [&](const tk::ViewMarkerOp& m) { marker(m); },
                   },
            op);
    }
    while (frames_.size() > 1) restore();
    restore();  // closes the base frame's groups; its cairo_save is matched below
    cairo_restore(cr_);
}

bool DisplayListPainter::boxClips() const {
    // A frame's clips go with its Restore; a group's pop may take some earlier, which at worst
    // leaves a frame marked that no longer needs to be.
    return unclipped_ && std::none_of(frames_.begin(), frames_.end(), [](const Frame& f) { return f.turnedClip; });
}

void DisplayListPainter::save() {
    cairo_save(cr_);
    frames_.push_back(Frame{});
}

// With alphas 0.5 and then 0.8 in one frame, the 0.8 group is painted into the 0.5 group, which is
// then painted below, so the content ends at 0.4. The pops must precede cairo_restore, because
// cairo rejects a restore that crosses an open group.
void DisplayListPainter::restore() {
    Frame& frame = frames_.back();
    // Groups close innermost first; each is composited into the one around it at its opacity.
    for (int i = frame.groups - 1; i >= 0; --i) {
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, frame.alphas[static_cast<std::size_t>(i)]);
    }
    if (frame.hidden) --hiddenDepth_;
    if (frames_.size() == 1) {
        frames_.back() = Frame{};  // a Restore without its Save: keep drawing on the base frame
        return;
    }
    frames_.pop_back();
    cairo_restore(cr_);
}

// Applies to whatever the current frame draws from here until its Restore. An opacity of 1 or more
// needs no group, and inside a hidden frame a group would only cost an offscreen surface.
void DisplayListPainter::alpha(float a) {
    Frame& frame = frames_.back();
    if (a >= 1 || hidden()) return;
    // Written as a negation so that NaN hides the frame too, rather than reaching cairo as an
    // opacity.
    if (!(a > 0)) {
        if (!frame.hidden) {
            frame.hidden = true;
            ++hiddenDepth_;
        }
        return;
    }
    cairo_push_group(cr_);
    ++frame.groups;
    frame.alphas.push_back(a);
}

void DisplayListPainter::image(const tk::ImageOp& op) {
    if (hidden() || !op.bitmap || op.dst.isEmpty()) return;
    cairo_surface_t* surface = bitmaps_.surfaceFor(op.bitmap);
    if (surface == nullptr) return;
    const tk::RectF whole{0, 0, static_cast<float>(op.bitmap->width), static_cast<float>(op.bitmap->height)};
    // The source is cut to the bitmap's bounds, so an oversized src never samples outside the
    // picture.
    const tk::RectF src = op.src ? op.src->intersect(whole) : whole;
    if (src.isEmpty()) return;
    if (op.ninePatch) {
        drawNinePatch(cr_, surface, src, *op.ninePatch, op.dst, scaled_, op.bitmap, boxClips());
    } else {
        drawSurface(cr_, surface, src, op.dst, scaled_, op.bitmap, boxClips());
    }
}

void DisplayListPainter::marker(const tk::ViewMarkerOp& op) {
    if (markers_ == nullptr || hidden()) return;
    ScreenMarker m;
    // All four corners are converted, clockwise from the top left, since a rotated rectangle can't
    // be described by two of them.
    const tk::PointF corners[4] = {{op.rect.left, op.rect.top}, {op.rect.right, op.rect.top},
        {op.rect.right, op.rect.bottom}, {op.rect.left, op.rect.bottom}};
    for (int i = 0; i < 4; ++i) {
        double x = corners[i].x;
        double y = corners[i].y;
        cairo_user_to_device(cr_, &x, &y);
        m.corners[static_cast<std::size_t>(i)] = {static_cast<float>(x), static_cast<float>(y)};
    }
    m.id = op.id;
    m.type = op.type;
    markers_->push_back(std::move(m));
}

void DisplayListPainter::drawSurface(cairo_t* cr, cairo_surface_t* surface, const tk::RectF& src, const tk::RectF& dst,
    ScaledPictureCache* scaled, const tk::BitmapPtr& picture, bool boxClips) {
    if (src.isEmpty() || dst.isEmpty()) return;
    if (scaled && picture) {
        scaled->draw(cr, picture, surface, src, dst, boxClips);
        return;
    }
    cairo_save(cr);
    rectangle(cr, dst);
    cairo_clip(cr);
    ScaledPictureCache::paintStretched(cr, surface, src, dst);
    cairo_restore(cr);
}

// Cuts source and destination into a 3 x 3 grid. Corners keep their size while there is room, and
// the middle strips stretch: a 100 wide source with edges of 10 drawn 50 wide squeezes its middle
// from 80 to 30. Empty cells are skipped by drawSurface.
void DisplayListPainter::drawNinePatch(cairo_t* cr, cairo_surface_t* surface, const tk::RectF& src,
    const tk::Insets& edges, const tk::RectF& dst, ScaledPictureCache* scaled, const tk::BitmapPtr& picture,
    bool boxClips) {
    auto clampEdges = [](float a, float b, float room) {
        a = std::max(a, 0.0f);
        b = std::max(b, 0.0f);
        // Edges that don't fit shrink in proportion: 30 and 10 in a room of 20 become 15 and 5,
        // leaving no middle. The second test prevents a division by zero when room is negative.
        if (a + b > room && a + b > 0) {
            const float f = room / (a + b);
            a *= f;
            b *= f;
        }
        return std::pair{a, b};
    };
    const auto [srcL, srcR] = clampEdges(edges.left, edges.right, src.width());
    const auto [srcT, srcB] = clampEdges(edges.top, edges.bottom, src.height());
    const auto [dstL, dstR] = clampEdges(srcL, srcR, dst.width());
    const auto [dstT, dstB] = clampEdges(srcT, srcB, dst.height());

    const float sx[4] = {src.left, src.left + srcL, src.right - srcR, src.right};
    const float sy[4] = {src.top, src.top + srcT, src.bottom - srcB, src.bottom};
    const float dx[4] = {dst.left, dst.left + dstL, dst.right - dstR, dst.right};
    const float dy[4] = {dst.top, dst.top + dstT, dst.bottom - dstB, dst.bottom};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            drawSurface(cr, surface, {sx[col], sy[row], sx[col + 1], sy[row + 1]},
                {dx[col], dy[row], dx[col + 1], dy[row + 1]}, scaled, picture, boxClips);
        }
    }
}

// The background is painted first and doesn't depend on the text, so an empty run can still show
// one. ascent is an offset from the baseline, negative upwards: baseline 50, ascent -12 and
// descent 4 give a box from 38 to 54.
void DisplayListPainter::drawTextRun(cairo_t* cr, const tk::TextRunOp& run, TextLayoutCache* layouts) {
    if (run.background && tk::Color::alpha(*run.background) != 0 && run.width > 0) {
        setColor(cr, *run.background);
        cairo_rectangle(cr, run.x, run.baseline + run.ascent, run.width, run.descent - run.ascent);
        cairo_fill(cr);
    }
    if (run.text.empty() || !(run.sizePx > 0) || tk::Color::alpha(run.color) == 0) return;
    PangoLayout* layout = nullptr;
    if (layouts) {
        layout = layouts->layoutFor(run.text, run.sizePx, run.bold, run.underline);
    } else {
        const FontSetup& fonts = FontSetup::instance();
        layout = fonts.newLayout(run.sizePx, run.bold);
        fonts.setText(layout, run.text, run.underline);
    }
    // Pango measures the baseline from the layout's top in units of 1/PANGO_SCALE, while cairo
    // places a layout by its top left corner; subtracting it puts the glyphs on run.baseline.
    const double layoutBaseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    setColor(cr, run.color);
    cairo_move_to(cr, run.x, run.baseline - layoutBaseline);
    pango_cairo_show_layout(cr, layout);
    // Drops the current point left by the move, so it can't join a later path.
    cairo_new_path(cr);
    // Releases the reference obtained in either branch above, so layoutFor must hand out one that
    // the caller owns.
    g_object_unref(layout);
}

}  // namespace render
