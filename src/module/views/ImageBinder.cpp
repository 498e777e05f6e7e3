/*
 * Puts pictures on views and takes them off again. Both setters ask the host's decoder for the
 * file first and fall back to the packaged drawable only when no bitmap comes back. The two
 * clearing methods log what they are about to let go, remove the background, and then pass the
 * view and flag to one shared helper that decides about the children. The binder keeps no state
 * between calls beyond its pointers to the decoder and the log.
 */
#include "module/views/ImageBinder.h"

#include "module/base/ModuleError.h"
#include "toolkit/Context.h"
#include "toolkit/ImageView.h"
#include "toolkit/Resources.h"
#include "toolkit/ViewGroup.h"

namespace opsui {

namespace {

std::string bitmapText(const tk::BitmapPtr& bitmap) {
    if (!bitmap) return "null";
    return "Bitmap{" + std::to_string(bitmap->width) + "x" + std::to_string(bitmap->height) + ", " + bitmap->source + "}";
}

// The bitmap is the part a drawable shares with every other drawable made from it.
tk::BitmapPtr sharedBitmap(const tk::Drawable& drawable) {
    // A drawable of any other kind, a plain colour for instance, gives null, which the log lines
    // then print as "null".
    if (auto* bitmap = dynamic_cast<const tk::BitmapDrawable*>(&drawable)) return bitmap->bitmap();
    if (auto* nine = dynamic_cast<const tk::NinePatchDrawable*>(&drawable)) return nine->bitmap();
    return nullptr;
}

}  // namespace

// The parts are joined as given, so an empty directory with the name "bg" yields "/bg.png", not
// "bg.png".
std::string ImageBinder::imageFile(const std::string& resourceDir, const std::string& name) {
    return resourceDir + "/" + name + ".png";
}

void ImageBinder::setBackgroundResource(const tk::ViewPtr& view, const std::string& filePath,
    std::optional<int> drawableId, int width, int height) const {
    if (!view) throw ModuleError("setBackgroundResource: argument 1 (view) is absent");
    // Nothing is cached: the file is decoded afresh each time, so a downloaded update shows.
    if (tk::BitmapPtr bitmap = images_->safeDecodeStream(filePath, width, height)) {
        view->setBackground(std::make_shared<tk::BitmapDrawable>(std::move(bitmap)));
    } else if (drawableId) {
        // Reached only when decoding gave nothing. Without an id as well, neither branch runs and
        // the old background stays.
        view->setBackground(view->context().resources().getDrawable(*drawableId));
    }
}

void ImageBinder::setImageResource(const tk::ViewPtr& imageView, const std::string& filePath,
    std::optional<int> drawableId, int width, int height) const {
    // The cast of a null pointer is null too, so the one test below catches both an absent view
    // and a view of another kind; the message then tells them apart.
    auto* image = dynamic_cast<tk::ImageView*>(imageView.get());
    if (!image) {
        throw ModuleError(std::string("setImageResource: argument 1 (image view) is ") +
            (imageView ? "a " + imageView->typeName() : std::string("absent")));
    }
    if (tk::BitmapPtr bitmap = images_->safeDecodeStream(filePath, width, height)) {
        image->setImageBitmap(std::move(bitmap));
    } else if (drawableId) {
        image->setImageDrawable(image->context().resources().getDrawable(*drawableId));
    }
}

void ImageBinder::recycleLine(const std::string& label, const std::string& text) const {
    log_->consoleLine("recycle xxxx " + label + text);
}

void ImageBinder::detachChildren(tk::View& view, std::optional<int> flag) const {
    // An empty optional compares unequal to 1, so an absent flag returns here just as 0 does.
    if (flag != hasChild) return;
    if (auto* group = dynamic_cast<tk::ViewGroup*>(&view)) group->removeAllViews();
}

void ImageBinder::clearLayoutNinePatch(const tk::ViewPtr& view, std::optional<int> flag) const {
    if (!view) return;
    const tk::DrawablePtr background = view->background();
    recycleLine("background ", background ? background->describe() : "null");
    if (background) {
        auto* nine = dynamic_cast<const tk::NinePatchDrawable*>(background.get());
        recycleLine("ninePatch ", nine ? nine->describe() : "null");
        recycleLine("constantState ", bitmapText(sharedBitmap(*background)));
    }
    view->setBackground(nullptr);
    detachChildren(*view, flag);
}

void ImageBinder::clearBitmap(const tk::ViewPtr& view, std::optional<int> flag) const {
    if (!view) return;
    const tk::DrawablePtr background = view->background();
    recycleLine("background ", background ? background->describe() : "null");
    // A nine-patch or other background stays in place here, but the children are still detached
    // below if the flag asks for it.
    if (background && background->kind() == tk::DrawableKind::Bitmap) {
        const tk::BitmapPtr bitmap = sharedBitmap(*background);
        recycleLine("bitmap ", bitmapText(bitmap));
        recycleLine("constantState ", bitmapText(bitmap));
        // The bitmap itself is not recycled: it goes once nothing else refers to it.
        view->setBackground(nullptr);
    }
    detachChildren(*view, flag);
}

}  // namespace opsui
