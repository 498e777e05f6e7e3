/*
 * Builds the log texts of the drawables; both image kinds share one helper, so their bitmaps read
 * alike.
 */
#include "toolkit/Drawable.h"

#include <cstdio>

namespace tk {
namespace {

// A missing bitmap prints as "null", so an image drawable without one can still be logged.
std::string bitmapText(const BitmapPtr& bitmap) {
    if (!bitmap) return "null";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%dx%d", bitmap->width, bitmap->height);
    return "Bitmap{" + std::string(buf) + " " + bitmap->source + "}";
}

}  // namespace

std::string ColorDrawable::describe() const { return "ColorDrawable{" + Color::toHex(color_) + "}"; }

std::string BitmapDrawable::describe() const { return "BitmapDrawable{" + bitmapText(bitmap_) + "}"; }

std::string NinePatchDrawable::describe() const {
    return "NinePatchDrawable{" + bitmapText(bitmap_) + "}";
}

}  // namespace tk
