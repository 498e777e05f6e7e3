#include "toolkit/FrameLayout.h"

#include <vector>

namespace tk {

void FrameLayout::onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) {
    using M = MeasureSpec::Mode;
    const bool remeasureMatch = widthSpec.mode != M::Exactly || heightSpec.mode != M::Exactly;
    std::vector<View*> matchChildren;
    float w = 0;
    float h = 0;
    for (const auto& child : children()) {
        if (child->visibility() == Visibility::Gone) continue;
        measureChildWithMargins(*child, widthSpec, 0, heightSpec, 0);
        const auto& lp = child->layoutParamsOrDefault();
        w = std::max(w, child->measuredWidth() + lp.margins.left + lp.margins.right);
        h = std::max(h, child->measuredHeight() + lp.margins.top + lp.margins.bottom);
        if (remeasureMatch && (lp.width == MATCH_PARENT || lp.height == MATCH_PARENT)) {
            matchChildren.push_back(child.get());
        }
    }
    const Insets& pad = padding();
    w = std::max(w + pad.left + pad.right, suggestedMinimumWidth());
    h = std::max(h + pad.top + pad.bottom, suggestedMinimumHeight());
    setMeasuredDimension(widthSpec.resolve(w), heightSpec.resolve(h));

    // Fill-parent children learn the final size only now; with a single one the size was theirs.
    if (matchChildren.size() > 1) {
        for (View* child : matchChildren) {
            const auto& lp = child->layoutParamsOrDefault();
            MeasureSpec cw = lp.width == MATCH_PARENT
                ? MeasureSpec::exactly(measuredWidth() - pad.left - pad.right - lp.margins.left - lp.margins.right)
                : childMeasureSpec(widthSpec, pad.left + pad.right + lp.margins.left + lp.margins.right, lp.width);
            MeasureSpec ch = lp.height == MATCH_PARENT
                ? MeasureSpec::exactly(measuredHeight() - pad.top - pad.bottom - lp.margins.top - lp.margins.bottom)
                : childMeasureSpec(heightSpec, pad.top + pad.bottom + lp.margins.top + lp.margins.bottom, lp.height);
            child->measure(cw, ch);
        }
    }
}

void FrameLayout::onLayout(bool /*changed*/) {
    const Insets& pad = padding();
    const float x0 = pad.left;
    const float x1 = width() - pad.right;
    const float y0 = pad.top;
    const float y1 = height() - pad.bottom;
    for (const auto& child : children()) {
        if (child->visibility() == Visibility::Gone) continue;
        const auto& lp = child->layoutParamsOrDefault();
        // Gravity in params made for another kind of container is not ours to read.
        const int gravity = lp.isFor(LayoutParams::Kind::Frame) && lp.gravity >= 0 ? lp.gravity
                                                                                  : (Gravity::TOP | Gravity::LEFT);
        const float cw = child->measuredWidth();
        const float ch = child->measuredHeight();
        float x = x0 + lp.margins.left;
        switch (gravity & Gravity::HORIZONTAL_GRAVITY_MASK) {
            case Gravity::CENTER_HORIZONTAL:
                x = x0 + (x1 - x0 - cw) / 2 + lp.margins.left - lp.margins.right;
                break;
            case Gravity::RIGHT:
                x = x1 - cw - lp.margins.right;
                break;
            default:
                break;
        }
        float y = y0 + lp.margins.top;
        switch (gravity & Gravity::VERTICAL_GRAVITY_MASK) {
            case Gravity::CENTER_VERTICAL:
                y = y0 + (y1 - y0 - ch) / 2 + lp.margins.top - lp.margins.bottom;
                break;
            case Gravity::BOTTOM:
                y = y1 - ch - lp.margins.bottom;
                break;
            default:
                break;
        }
        child->layout(x, y, x + cw, y + ch);
    }
}

}  // namespace tk
