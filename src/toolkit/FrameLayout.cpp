#include "toolkit/FrameLayout.h"

#include <vector>

namespace tk {
namespace {

/// Where a child of `size` goes on one axis between `start` and `end` (the padding edges) by the
/// gravity bits of that axis: centred, at the end, or else at the start, each inside its margins.
float alignOnAxis(int bits, int centre, int atEnd, float start, float end, float size, float leadingMargin,
    float trailingMargin) {
    if (bits == centre) return start + (end - start - size) / 2 + leadingMargin - trailingMargin;
    if (bits == atEnd) return end - size - trailingMargin;
    return start + leadingMargin;
}

}  // namespace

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
        const float x = alignOnAxis(gravity & Gravity::HORIZONTAL_GRAVITY_MASK, Gravity::CENTER_HORIZONTAL,
            Gravity::RIGHT, x0, x1, cw, lp.margins.left, lp.margins.right);
        const float y = alignOnAxis(gravity & Gravity::VERTICAL_GRAVITY_MASK, Gravity::CENTER_VERTICAL,
            Gravity::BOTTOM, y0, y1, ch, lp.margins.top, lp.margins.bottom);
        child->layout(x, y, x + cw, y + ch);
    }
}

}  // namespace tk
