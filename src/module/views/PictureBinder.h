#pragma once
// Binds pictures to views: the picture's file in the panel's resource directory decoded at the
// design size, else its packaged drawable, else the view keeps what it shows. The one way the
// screens put a picture on a view. The context must outlive it.

#include <string>

#include "hostapi/HostObject.h"
#include "module/views/Picture.h"
#include "toolkit/View.h"

namespace opsui {

class ScreenContext;

/// Whether a picture goes to a view's background or to an image view's image content.
enum class PictureAs { Background, Image };

/// The resource directory a screen's picture files are read from: the activities panel's build,
/// or the card store's, which the host gives separately.
enum class PictureDir { Panel, Store };

class PictureBinder {
  public:
    explicit PictureBinder(const ScreenContext& ctx, PictureDir dir = PictureDir::Panel)
        : ctx_(&ctx), dirKind_(dir) {}
    /// Reads the files from `dir` (absent reads as "") instead of the panel's directory, for a
    /// screen opened with a directory of its own; `dir` must outlive the binder.
    PictureBinder(const ScreenContext& ctx, const host::Text& dir) : ctx_(&ctx), dir_(&dir) {}

    /// Throws ModuleError for a null view, or for `Image` on a view that is no image view.
    void bind(const tk::ViewPtr& view, const Picture& picture, double width, double height,
        PictureAs as = PictureAs::Background) const;
    /// "DIR/NAME.png" in the resource directory (an absent directory reads as "").
    std::string file(const Picture& picture) const;
    /// The picture at `address` loaded into an image view by the host, showing `fallback` until it
    /// has loaded and when it cannot be; `mode` is the host's goods mode. ModuleError for a null
    /// view.
    void display(const host::Text& address, const tk::ViewPtr& view, const Picture& fallback,
        const char* mode) const;

  private:
    const ScreenContext* ctx_;
    PictureDir dirKind_ = PictureDir::Panel;
    const host::Text* dir_ = nullptr;  // a screen's own directory, over dirKind_
};

}  // namespace opsui
