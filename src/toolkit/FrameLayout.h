#pragma once
// Stacks its children in the same area; each child is placed by its own layout gravity
// (top-left by default). Later children are drawn above and hit first.

#include "toolkit/ViewGroup.h"

namespace tk {

class FrameLayout : public ViewGroup {
public:
    explicit FrameLayout(Context& context) : ViewGroup(context) {}
    std::string typeName() const override { return "FrameLayout"; }
    LayoutParams generateDefaultLayoutParams() const override {
        return {MATCH_PARENT, MATCH_PARENT, LayoutParams::Kind::Frame};
    }

protected:
    void onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) override;
    void onLayout(bool changed) override;
};

}  // namespace tk
