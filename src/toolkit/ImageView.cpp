/*
 * Measures, places and draws one drawable. The setters request a new layout or a redraw; onMeasure
 * then takes the intrinsic size, and onDraw asks drawableBounds where the image lands for the
 * current size and scale type. Bitmaps are cut by computing a source rectangle, other kinds by a
 * clip.
 */
#include "toolkit/ImageView.h"

#include "toolkit/DrawableDrawing.h"

namespace tk {

void ImageView::setImageDrawable(DrawablePtr drawable) {
    // Compares pointers, not contents: setting the same drawable again causes neither layout nor
    // redraw.
    if (drawable == drawable_) return;
    drawable_ = std::move(drawable);
    requestLayout();
    invalidate();
}

void ImageView::setImageBitmap(BitmapPtr bitmap) {
    setImageDrawable(bitmap ? std::make_shared<BitmapDrawable>(std::move(bitmap)) : nullptr);
}

// The measured size does not depend on the scale type, so a redraw is enough.
void ImageView::setScaleType(ScaleType type) {
    if (type == scaleType_) return;
    scaleType_ = type;
    invalidate();
}

void ImageView::onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) {
    const Insets& pad = padding();
    // An intrinsic size of -1 counts as 0, or it would take a pixel off the padding.
    float w = drawable_ ? std::max(0.0f, drawable_->intrinsicWidth()) : 0;
    float h = drawable_ ? std::max(0.0f, drawable_->intrinsicHeight()) : 0;
    w = std::max(w + pad.left + pad.right, suggestedMinimumWidth());
    h = std::max(h + pad.top + pad.bottom, suggestedMinimumHeight());
    setMeasuredDimension(widthSpec.resolve(w), heightSpec.resolve(h));
}

RectF ImageView::drawableBounds() const {
    const Insets& pad = padding();
    const RectF box{pad.left, pad.top, width() - pad.right, height() - pad.bottom};
    const float dw = drawable_ ? drawable_->intrinsicWidth() : -1;
    const float dh = drawable_ ? drawable_->intrinsicHeight() : -1;
    // Returning here also keeps zero sizes out of the divisions below.
    if (dw <= 0 || dh <= 0 || scaleType_ == ScaleType::FitXY) return box;
    const float bw = box.width();
    const float bh = box.height();
    float scale = 1;
    // A 100x50 image in a 200x200 box has ratios 2 and 4: FitCenter takes 2 and gives 200x100,
    // CenterCrop takes 4 and gives 400x200. Matrix and the remaining types keep scale 1.
    switch (scaleType_) {
        case ScaleType::FitCenter:
        case ScaleType::FitStart:
        case ScaleType::FitEnd: scale = std::min(bw / dw, bh / dh); break;
        case ScaleType::CenterCrop: scale = std::max(bw / dw, bh / dh); break;
        case ScaleType::CenterInside: scale = std::min(1.0f, std::min(bw / dw, bh / dh)); break;
        default: break;
    }
    const float w = dw * scale;
    const float h = dh * scale;
    switch (scaleType_) {
        case ScaleType::Matrix:
        case ScaleType::FitStart: return {box.left, box.top, box.left + w, box.top + h};
        case ScaleType::FitEnd: return {box.right - w, box.bottom - h, box.right, box.bottom};
        // Centring an image larger than the box gives a negative offset: 400 wide in 200 starts
        // 100 left of the box.
        default: {
            const float l = box.left + (bw - w) / 2;
            const float t = box.top + (bh - h) / 2;
            return {l, t, l + w, t + h};
        }
    }
}

void ImageView::onDraw(DisplayList& out, std::int64_t /*frameTimeMs*/) {
    if (!drawable_) return;
    const RectF dst = drawableBounds();
    const RectF bounds{0, 0, width(), height()};
    if (drawable_->kind() == DrawableKind::Bitmap) {
        const auto& bitmap = static_cast<const BitmapDrawable&>(*drawable_).bitmap();
        // The cut is at the view's bounds, not the padding box, so a cropped image can show in the
        // padding.
        const RectF visible = dst.intersect(bounds);
        if (!bitmap || visible.isEmpty() || dst.isEmpty()) return;
        // Bitmap pixels per drawn pixel. A bitmap 100 wide drawn from -100 to 300 gives 0.25, so
        // the visible 0..200 reads bitmap columns 25 to 75.
        const float sx = static_cast<float>(bitmap->width) / dst.width();
        const float sy = static_cast<float>(bitmap->height) / dst.height();
        const RectF src{(visible.left - dst.left) * sx, (visible.top - dst.top) * sy,
            (visible.right - dst.left) * sx, (visible.bottom - dst.top) * sy};
        out.add(ImageOp{visible, bitmap, src, std::nullopt});
        return;
    }
    // Stretchable images and colours cannot be cut by a source rectangle; clip instead.
    out.save();
    out.add(ClipRectOp{bounds});
    drawDrawable(out, *drawable_, dst);
    out.restore();
}

std::string ImageView::describeDetails() const {
    return ", drawable=" + (drawable_ ? drawable_->describe() : std::string("null"));
}

}  // namespace tk
