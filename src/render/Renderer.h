#pragma once
// Draws a screen: display lists bottom to top into an image of the device's size (device
// pixels), optionally with every view's bounds and id on top, and writes it as PNG.
// A renderer keeps converted bitmaps between frames (in a cache it may share with the decoder of
// the pictures); use one per thread.

#include <filesystem>
#include <memory>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/Color.h"
#include "toolkit/DisplayList.h"
#include "toolkit/Geometry.h"

namespace tk {
class WindowManager;
}

namespace render {

/// One window's drawing. Before the list is drawn, everything below is darkened by black at
/// `dimAmount` (0 to 1), as a dialog does. The list's (0, 0) lies at `origin` on the screen.
struct Layer {
    const tk::DisplayList* displayList = nullptr;  // not owned; null draws only the dim
    float dimAmount = 0;
    tk::PointF origin;
};

struct RenderOptions {
    /// Outline every view marker and write its id small.
    bool overlay = false;
    /// What the screen shows beneath the first layer.
    tk::ColorInt clearColor = tk::Color::BLACK;
};

class BitmapCache;

class Renderer {
public:
    /// `bitmaps` is the cache of surfaces to draw bitmaps with, shared with whoever decodes them
    /// (a host's image decoder); null gives the renderer a cache of its own.
    explicit Renderer(RenderOptions options = {}, std::shared_ptr<BitmapCache> bitmaps = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    const RenderOptions& options() const { return options_; }
    void setOptions(RenderOptions options) { options_ = options; }

    /// The screen as a bitmap of width x height device pixels (at least 1 x 1).
    tk::Bitmap render(const std::vector<Layer>& layers, int width, int height);
    /// render() written to `path`; false when the file cannot be written.
    bool renderToPng(const std::vector<Layer>& layers, int width, int height, const std::filesystem::path& path);

    /// The two halves of renderToPng: draws the screen into the renderer's frame, which is kept
    /// (and its memory reused by the next frame of the same size), then writes that frame.
    void drawFrame(const std::vector<Layer>& layers, int width, int height);
    bool writeFramePng(const std::filesystem::path& path);
    /// The last frame drawn as a bitmap (source "screen"); empty before the first.
    tk::Bitmap frameBitmap() const;

    /// The window manager's windows from their last frame, bottom to top, each with its dim.
    static std::vector<Layer> layersOf(const tk::WindowManager& windows);
    /// The window manager's last frame at its screen size.
    tk::Bitmap renderWindows(const tk::WindowManager& windows);
    bool renderWindowsToPng(const tk::WindowManager& windows, const std::filesystem::path& path);

private:
    struct Impl;
    RenderOptions options_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace render
