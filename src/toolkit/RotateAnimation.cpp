/*
 * Turns the progress of a run into an angle and a pivot; initialize() fixes the pivot from the
 * sizes at that moment, and later size changes do not move it.
 */
#include "toolkit/RotateAnimation.h"

#include "toolkit/View.h"
#include "toolkit/ViewGroup.h"

namespace tk {
namespace {

float resolvePivot(int type, float value, float size, float parentSize) {
    // With value 0.5, size 80 and parentSize 200, the three cases give 40, 100 and 0.5.
    switch (type) {
        case Animation::RELATIVE_TO_SELF: return value * size;
        case Animation::RELATIVE_TO_PARENT: return value * parentSize;
        default: return value;
    }
}

}  // namespace

void RotateAnimation::initialize(const View& view) {
    const ViewGroup* parent = view.parent();
    pivotX_ = resolvePivot(pivotXType_, pivotXValue_, view.width(), parent ? parent->width() : 0);
    pivotY_ = resolvePivot(pivotYType_, pivotYValue_, view.height(), parent ? parent->height() : 0);
}

void RotateAnimation::applyTransformation(float fraction, Transformation& out) {
    out.hasRotation = true;
    // From 90 to 180, a fraction of 0.5 gives 135.
    out.degrees = from_ + (to_ - from_) * fraction;
    out.pivotX = pivotX_;
    out.pivotY = pivotY_;
}

}  // namespace tk
