/*
 * Chooses the operation by kind() and downcasts on its word alone, so a drawable must report the
 * kind that matches its class.
 */
#include "toolkit/DrawableDrawing.h"

namespace tk {

void drawDrawable(DisplayList& out, const Drawable& drawable, const RectF& bounds) {
    switch (drawable.kind()) {
        case DrawableKind::Color:
            out.add(FillRectOp{bounds, static_cast<const ColorDrawable&>(drawable).color()});
            break;
        case DrawableKind::Bitmap: {
            const auto& bitmap = static_cast<const BitmapDrawable&>(drawable).bitmap();
            // Without a bitmap nothing is added; an absent source rectangle means the whole
            // bitmap.
            if (bitmap) out.add(ImageOp{bounds, bitmap, std::nullopt, std::nullopt});
            break;
        }
        case DrawableKind::NinePatch: {
            const auto& np = static_cast<const NinePatchDrawable&>(drawable);
            if (np.bitmap()) out.add(ImageOp{bounds, np.bitmap(), std::nullopt, np.stretch()});
            break;
        }
    }
}

}  // namespace tk
