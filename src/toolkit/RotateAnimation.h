#pragma once
// Rotates a view's drawing clockwise (degrees) about a pivot in the view's local pixels. Pivot
// values are pixels (ABSOLUTE) or fractions of the view's (RELATIVE_TO_SELF) or its parent's
// (RELATIVE_TO_PARENT) size, resolved at the first frame. The two-angle form pivots at (0, 0).

#include "toolkit/BaseAnimation.h"

namespace tk {

class RotateAnimation : public BaseAnimation {
public:
    RotateAnimation(float fromDegrees, float toDegrees)
        : RotateAnimation(fromDegrees, toDegrees, ABSOLUTE, 0, ABSOLUTE, 0) {}
    /// Pivots as fractions of the view's own size.
    RotateAnimation(float fromDegrees, float toDegrees, float pivotX, float pivotY)
        : RotateAnimation(fromDegrees, toDegrees, RELATIVE_TO_SELF, pivotX, RELATIVE_TO_SELF, pivotY) {}
    RotateAnimation(float fromDegrees, float toDegrees, int pivotXType, float pivotXValue, int pivotYType,
        float pivotYValue)
        : from_(fromDegrees), to_(toDegrees), pivotXType_(pivotXType), pivotYType_(pivotYType),
          pivotXValue_(pivotXValue), pivotYValue_(pivotYValue) {}

    /// The pivot resolved at the first frame, in the view's pixels.
    float pivotX() const { return pivotX_; }
    float pivotY() const { return pivotY_; }

protected:
    void initialize(const View& view) override;
    void applyTransformation(float fraction, Transformation& out) override;

private:
    float from_;
    float to_;
    int pivotXType_;
    int pivotYType_;
    float pivotXValue_;
    float pivotYValue_;
    float pivotX_ = 0;
    float pivotY_ = 0;
};

}  // namespace tk
