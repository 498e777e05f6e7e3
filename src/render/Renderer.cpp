/*
 * Paints layers of display lists, bottom to top, into one cairo image surface that is kept between
 * frames, then hands that surface out as a bitmap or a PNG. drawFrame() does the painting;
 * frameBitmap() and writeFramePng() only read the last frame, so they need a drawFrame() before
 * them, and the render functions pair the two. The bitmap, scaled picture and text caches live in
 * Impl beside the surface, so later frames can reuse their work.
 */
#include "render/Renderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "render/BitmapCache.h"
#include "render/BitmapSurfaceCache.h"
#include "render/DisplayListPainter.h"
#include "render/FontSetup.h"
#include "render/PngWriter.h"
#include "render/ScaledPictureCache.h"
#include "render/TextLayoutCache.h"
#include "toolkit/WindowManager.h"

namespace render {

namespace {

constexpr tk::ColorInt kMarkerWithId = 0xFFFF00FF;
constexpr tk::ColorInt kMarkerWithoutId = 0x9900E5FF;
constexpr tk::ColorInt kLabelBackground = 0xCC000000;
constexpr tk::ColorInt kLabelText = 0xFFFFFFFF;
constexpr float kLabelSizePx = 10;

void drawMarkers(cairo_t* cr, const std::vector<ScreenMarker>& markers) {
    cairo_save(cr);
    // Corners are taken as frame pixels, so any transform left on the context must not apply to
    // them.
    cairo_identity_matrix(cr);
    cairo_set_line_width(cr, 1);
    for (const auto& m : markers) {
        cairo_new_path(cr);
        // Half-pixel offsets put a one-pixel line exactly on a pixel row of an aligned view.
        for (const auto& p : m.corners) cairo_line_to(cr, std::floor(p.x) + 0.5, std::floor(p.y) + 0.5);
        cairo_close_path(cr);
        DisplayListPainter::setColor(cr, m.id >= 0 ? kMarkerWithId : kMarkerWithoutId);
        cairo_stroke(cr);
    }
    // Labels after every outline, so no outline crosses a label.
    for (const auto& m : markers) {
        if (m.id < 0) continue;
        const std::string label = std::to_string(m.id);
        // The smallest x and y of the four corners, as a rotated or mirrored view need not have
        // its first corner at the top left.
        const float x = std::min({m.corners[0].x, m.corners[1].x, m.corners[2].x, m.corners[3].x});
        const float y = std::min({m.corners[0].y, m.corners[1].y, m.corners[2].y, m.corners[3].y});
        PangoLayout* layout = FontSetup::instance().newLayout(kLabelSizePx, false);
        pango_layout_set_text(layout, label.c_str(), -1);
        PangoRectangle logical{};
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        DisplayListPainter::setColor(cr, kLabelBackground);
        // The box starts one pixel inside the outline and is two wider than the text, which starts
        // one further in: with x at 12 and text 14 wide, the box spans 13 to 29 and the text 14 to
        // 28.
        cairo_rectangle(cr, std::floor(x) + 1, std::floor(y) + 1, logical.width + 2, logical.height);
        cairo_fill(cr);
        DisplayListPainter::setColor(cr, kLabelText);
        cairo_move_to(cr, std::floor(x) + 2, std::floor(y) + 1);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    }
    cairo_restore(cr);
}

}  // namespace

struct Renderer::Impl {
    std::shared_ptr<BitmapCache> bitmaps;
    ScaledPictureCache scaled;  // pictures as stretched on earlier frames
    TextLayoutCache layouts;    // text as laid out on earlier frames
    cairo_surface_t* frame = nullptr;  // the last frame, kept for the next of the same size
    PngWriter png;

    ~Impl() {
        if (frame) cairo_surface_destroy(frame);
    }
    // The surface stays owned by Impl, and a change of size destroys the old one, so a pointer
    // from an earlier call must not be kept. Cairo reports a failed creation through the surface's
    // status, not as null, which is why the readers below check it.
    cairo_surface_t* frameOf(int width, int height) {
        if (frame && cairo_image_surface_get_width(frame) == width && cairo_image_surface_get_height(frame) == height) {
            return frame;
        }
        if (frame) cairo_surface_destroy(frame);
        frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        return frame;
    }
};

Renderer::Renderer(RenderOptions options, std::shared_ptr<BitmapCache> bitmaps)
    : options_(options), impl_(std::make_unique<Impl>()) {
    // A cache passed in is shared with its other holders; null gives this renderer one of its own.
    impl_->bitmaps = bitmaps ? std::move(bitmaps) : std::make_shared<BitmapCache>();
}

Renderer::~Renderer() = default;

void Renderer::drawFrame(const std::vector<Layer>& layers, int width, int height) {
    // A size of zero or less becomes one pixel, so there is still a surface to paint.
    width = std::max(width, 1);
    height = std::max(height, 1);
    cairo_surface_t* surface = impl_->frameOf(width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_options(cr, FontSetup::instance().fontOptions());

    // The whole frame is painted over, so nothing of the previous frame shows through.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // SOURCE replaces the old pixels, alpha included; with OVER, a translucent clear colour would
    // blend with the last frame. OVER is restored below for the layers.
    DisplayListPainter::setColor(cr, options_.clearColor);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

    std::vector<ScreenMarker> markers;
    // Markers are gathered while the layers are painted and drawn after the last one, so no layer
    // covers them. A null list is passed when the overlay is off.
    DisplayListPainter painter(cr, impl_->bitmaps->surfaces(), options_.overlay ? &markers : nullptr, &impl_->scaled,
        &impl_->layouts, true);
    for (const auto& layer : layers) {
        // The dimming is painted before the layer's own list, so it darkens only what lies
        // beneath. It covers the whole frame, even for a layer without a display list.
        if (layer.dimAmount > 0) {
            cairo_set_source_rgba(cr, 0, 0, 0, std::min(layer.dimAmount, 1.0f));
            cairo_paint(cr);
        }
        if (layer.displayList == nullptr) continue;
        cairo_save(cr);
        cairo_translate(cr, layer.origin.x, layer.origin.y);
        painter.paint(*layer.displayList);
        cairo_restore(cr);
    }
    if (options_.overlay) drawMarkers(cr, markers);
    cairo_destroy(cr);
    // Cairo must finish its pending drawing before the surface's memory is read directly, as
    // writeFramePng() does.
    cairo_surface_flush(surface);
    // Bitmaps dropped since the last frame free their surfaces now, not at exit.
    impl_->bitmaps->prune();
    impl_->scaled.prune();
}

tk::Bitmap Renderer::frameBitmap() const {
    // Without a usable frame the result is an empty bitmap.
    if (!impl_->frame || cairo_surface_status(impl_->frame) != CAIRO_STATUS_SUCCESS) return {};
    tk::Bitmap out = BitmapSurfaceCache::toBitmap(impl_->frame);
    out.source = "screen";
    return out;
}

bool Renderer::writeFramePng(const std::filesystem::path& path) {
    cairo_surface_t* frame = impl_->frame;
    if (!frame || cairo_surface_status(frame) != CAIRO_STATUS_SUCCESS) return false;
    // Passes the surface's own premultiplied rows, with cairo's stride, so no bitmap is made in
    // between; the writer turns them into straight alpha.
    return impl_->png.writePremultiplied(cairo_image_surface_get_data(frame), cairo_image_surface_get_width(frame),
        cairo_image_surface_get_height(frame), cairo_image_surface_get_stride(frame), path);
}

tk::Bitmap Renderer::render(const std::vector<Layer>& layers, int width, int height) {
    drawFrame(layers, width, height);
    return frameBitmap();
}

bool Renderer::renderToPng(const std::vector<Layer>& layers, int width, int height, const std::filesystem::path& path) {
    drawFrame(layers, width, height);
    return writeFramePng(path);
}

// The layers point at display lists owned by the windows, so they must be used before those
// windows change or go away.
std::vector<Layer> Renderer::layersOf(const tk::WindowManager& windows) {
    std::vector<Layer> layers;
    // Window display lists are already in screen coordinates, so every origin stays at 0, 0.
    for (const tk::WindowManager::Window* window : windows.windows()) {
        layers.push_back({&window->displayList, window->dimAmount, {}});
    }
    return layers;
}

tk::Bitmap Renderer::renderWindows(const tk::WindowManager& windows) {
    // Rounded to the nearest pixel, so a width of 1079.6 gives 1080 where a plain cast would give
    // 1079.
    return render(layersOf(windows), static_cast<int>(std::lround(windows.screenWidth())),
        static_cast<int>(std::lround(windows.screenHeight())));
}

bool Renderer::renderWindowsToPng(const tk::WindowManager& windows, const std::filesystem::path& path) {
    return renderToPng(layersOf(windows), static_cast<int>(std::lround(windows.screenWidth())),
        static_cast<int>(std::lround(windows.screenHeight())), path);
}

}  // namespace render
