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

class PictureBinder {
  public:
    explicit PictureBinder(const ScreenContext& ctx) : ctx_(&ctx) {}
    /// Reads the files from `dir` (absent reads as "") instead of the panel's directory, for a
    /// screen opened with a directory of its own; `dir` must outlive the binder.
    PictureBinder(const ScreenContext& ctx, const host::Text& dir) : ctx_(&ctx), dir_(&dir) {}

    /// Throws ModuleError for a null view, or for `Image` on a view that is no image view.
    void bind(const tk::ViewPtr& view, const Picture& picture, double width, double height,
        PictureAs as = PictureAs::Background) const;
    /// "DIR/NAME.png" in the resource directory (an absent directory reads as "").
    std::string file(const Picture& picture) const;

  private:
    const ScreenContext* ctx_;
    const host::Text* dir_ = nullptr;
};

}  // namespace opsui
