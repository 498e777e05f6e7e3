#pragma once
// A view that shows one drawable inside its padding, scaled by its scale type (FitCenter by
// default). Wrap-content size is the drawable's intrinsic size (0 when it has none) plus padding.
// The image is cut to the view's bounds: what shows is drawn as one ImageOp whose src rectangle
// (bitmap pixels) is the visible part and whose dst rectangle is where it lands.

#include "toolkit/View.h"

namespace tk {

class ImageView : public View {
public:
    explicit ImageView(Context& context) : View(context) {}
    std::string typeName() const override { return "ImageView"; }

    void setImageDrawable(DrawablePtr drawable);
    /// Shows the bitmap at its own pixel size (no density scaling); null clears the image.
    void setImageBitmap(BitmapPtr bitmap);
    const DrawablePtr& drawable() const { return drawable_; }
    void setScaleType(ScaleType type);
    ScaleType scaleType() const { return scaleType_; }

    /// Where the whole drawable lands in view coordinates for the current size (it may extend
    /// past the content box, e.g. for CenterCrop); the content box for drawables without size.
    RectF drawableBounds() const;

protected:
    void onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) override;
    void onDraw(DisplayList& out, std::int64_t frameTimeMs) override;
    std::string describeDetails() const override;

private:
    DrawablePtr drawable_;
    ScaleType scaleType_ = ScaleType::FitCenter;
};

}  // namespace tk
