/*
 * Joins the panel's directory and an image name into a path and leaves decoding, fallback and the
 * null-view error to the shared image binder.
 */
#include "module/views/ScreenImages.h"

#include "module/ScreenContext.h"
#include "module/views/ImageBinder.h"

namespace opsui {

std::string ScreenImages::file(const std::string& name) const {
    return ImageBinder::imageFile(ctx_->panel().dir.value_or(""), name);
}

void ScreenImages::background(const tk::ViewPtr& view, const std::string& name, std::optional<int> drawableId,
    int width, int height) const {
    ctx_->images().setBackgroundResource(view, file(name), drawableId, width, height);
}

}  // namespace opsui
