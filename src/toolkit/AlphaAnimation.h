#pragma once
// Fades a view's drawing from one opacity to another (0 transparent .. 1 opaque); the result
// multiplies the view's own alpha and its ancestors'. Layout and hit area are untouched.

#include "toolkit/BaseAnimation.h"

namespace tk {

class AlphaAnimation : public BaseAnimation {
public:
    AlphaAnimation(float fromAlpha, float toAlpha) : from_(fromAlpha), to_(toAlpha) {}

protected:
    void applyTransformation(float fraction, Transformation& out) override {
        out.alpha = from_ + (to_ - from_) * fraction;
    }

private:
    float from_;
    float to_;
};

}  // namespace tk
