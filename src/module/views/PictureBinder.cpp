/*
 * Turns a picture value into the file path and drawable id that the image calls need. A picture
 * that may come from a file goes on to the shared image binder, a fileless one is set here
 * directly from the packaged resources, and one loaded from an address is handed to the host with
 * the same path and id as its fallback.
 */
#include "module/views/PictureBinder.h"

#include "module/ScreenContext.h"
#include "module/base/ModuleError.h"
#include "hostapi/GeneralUtils.h"
#include "module/views/ImageBinder.h"
#include "toolkit/Context.h"
#include "toolkit/ImageView.h"
#include "toolkit/Resources.h"

namespace opsui {

std::string PictureBinder::file(const Picture& picture) const {
    // A directory given to the constructor wins over the kind. It is read on each call, so a later
    // change to it shows in the next path.
    const host::Text& dir =
        dir_ ? *dir_ : dirKind_ == PictureDir::Store ? ctx_->store().dir : ctx_->panel().dir;
    return ImageBinder::imageFile(dir.value_or(""), std::string(picture.name));
}

void PictureBinder::display(const host::Text& address, const tk::ViewPtr& view,
    const Picture& fallback, const char* mode) const {
    if (!view) throw ModuleError("displayImage: the image view is absent");
    const std::optional<int> drawable =
        fallback.drawable ? ctx_->resourceIds().*fallback.drawable : std::nullopt;
    ctx_->host().generalUtils().displayImage(address, view, file(fallback), drawable, mode);
}

void PictureBinder::bind(const tk::ViewPtr& view, const Picture& picture, double width,
    double height, PictureAs as) const {
    // The picture holds a pointer to a member of the resource ids, so the id is looked up at bind
    // time; a null pointer means no fallback.
    const std::optional<int> drawable =
        picture.drawable ? ctx_->resourceIds().*picture.drawable : std::nullopt;
    if (picture.fileless) {
        // Never looks at the resource directory: a stale file there must not replace it.
        if (!view) throw ModuleError("bind: argument 1 (view) is absent");
        if (!drawable) return;
        if (as == PictureAs::Image) {
            auto* image = dynamic_cast<tk::ImageView*>(view.get());
            if (!image) throw ModuleError("bind: argument 1 (image view) is a " + view->typeName());
            image->setImageDrawable(view->context().resources().getDrawable(*drawable));
        } else {
            view->setBackground(view->context().resources().getDrawable(*drawable));
        }
        return;
    }
    // The cast cuts off the fraction: 99.9 becomes 99.
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    if (as == PictureAs::Image) {
        ctx_->images().setImageResource(view, file(picture), drawable, w, h);
    } else {
        ctx_->images().setBackgroundResource(view, file(picture), drawable, w, h);
    }
}

}  // namespace opsui
