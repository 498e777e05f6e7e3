#include "toolkit/LinearLayout.h"

#include <cmath>
#include <vector>

namespace tk {
namespace {

using Kind = LayoutParams::Kind;

float weightOf(const LayoutParams& lp) { return lp.isFor(Kind::Linear) ? lp.weight : 0; }

int childGravity(const LayoutParams& lp, int containerGravity) {
    return lp.isFor(Kind::Linear) && lp.gravity >= 0 ? lp.gravity : containerGravity;
}

/// Slot of a vertical gravity in the baseline tables: centre, top, bottom, fill. A gravity
/// without vertical bits aligns to the top.
int baselineSlot(int gravity) {
    switch (gravity & Gravity::VERTICAL_GRAVITY_MASK) {
        case Gravity::CENTER_VERTICAL: return 0;
        case Gravity::BOTTOM: return 2;
        case Gravity::FILL_VERTICAL: return 3;
        default: return 1;
    }
}

}  // namespace

LayoutParams LinearLayout::generateDefaultLayoutParams() const {
    if (orientation_ == VERTICAL) return {MATCH_PARENT, WRAP_CONTENT, Kind::Linear};
    return {WRAP_CONTENT, WRAP_CONTENT, Kind::Linear};
}

void LinearLayout::setOrientation(int orientation) {
    if (orientation == orientation_) return;
    orientation_ = orientation;
    requestLayout();
}

void LinearLayout::setGravity(int gravity) {
    if ((gravity & Gravity::HORIZONTAL_GRAVITY_MASK) == 0) gravity |= Gravity::LEFT;
    if ((gravity & Gravity::VERTICAL_GRAVITY_MASK) == 0) gravity |= Gravity::TOP;
    if (gravity == gravity_) return;
    gravity_ = gravity;
    requestLayout();
}

void LinearLayout::setWeightSum(float sum) {
    weightSum_ = sum;
    requestLayout();
}

void LinearLayout::setBaselineAligned(bool aligned) {
    baselineAligned_ = aligned;
    requestLayout();
}

std::string LinearLayout::describeDetails() const {
    return (orientation_ == VERTICAL ? ", vertical" : ", horizontal") + ViewGroup::describeDetails();
}

void LinearLayout::onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) {
    measureAlong(orientation_ == VERTICAL, widthSpec, heightSpec);
}

void LinearLayout::measureAlong(bool vertical, MeasureSpec widthSpec, MeasureSpec heightSpec) {
    using M = MeasureSpec::Mode;
    const MeasureSpec mainSpec = vertical ? heightSpec : widthSpec;
    const MeasureSpec crossSpec = vertical ? widthSpec : heightSpec;
    const Insets& pad = padding();
    const float mainPad = vertical ? pad.top + pad.bottom : pad.left + pad.right;
    const float crossPad = vertical ? pad.left + pad.right : pad.top + pad.bottom;
    auto mainSize = [vertical](const LayoutParams& lp) { return vertical ? lp.height : lp.width; };
    auto crossSize = [vertical](const LayoutParams& lp) { return vertical ? lp.width : lp.height; };
    auto mainMargins = [vertical](const LayoutParams& lp) {
        return vertical ? lp.margins.top + lp.margins.bottom : lp.margins.left + lp.margins.right;
    };
    auto crossMargins = [vertical](const LayoutParams& lp) {
        return vertical ? lp.margins.left + lp.margins.right : lp.margins.top + lp.margins.bottom;
    };
    auto measuredMain = [vertical](const View& v) { return vertical ? v.measuredHeight() : v.measuredWidth(); };
    auto measuredCross = [vertical](const View& v) { return vertical ? v.measuredWidth() : v.measuredHeight(); };
    auto measureChild = [vertical](View& v, MeasureSpec main, MeasureSpec cross) {
        if (vertical) {
            v.measure(cross, main);
        } else {
            v.measure(main, cross);
        }
    };
    auto crossChildSpec = [&](const LayoutParams& lp) {
        return childMeasureSpec(crossSpec, crossPad + crossMargins(lp), crossSize(lp));
    };

    const auto& kids = children();
    std::vector<bool> skipped(kids.size(), false);
    float total = 0;
    float totalWeight = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        View& child = *kids[i];
        if (child.visibility() == Visibility::Gone) continue;
        const LayoutParams& lp = child.layoutParamsOrDefault();
        const float weight = weightOf(lp);
        totalWeight += weight;
        const bool excessOnly = mainSize(lp) == 0 && weight > 0;
        if (mainSpec.mode == M::Exactly && excessOnly) {
            // Sized from the left-over space alone, once it is known.
            total += mainMargins(lp);
            skipped[i] = true;
            continue;
        }
        // Space already used counts only until the first weighted child.
        const float used = totalWeight == 0 ? total : 0;
        const float wanted = excessOnly ? WRAP_CONTENT : mainSize(lp);
        measureChild(child, childMeasureSpec(mainSpec, mainPad + mainMargins(lp) + used, wanted), crossChildSpec(lp));
        total += measuredMain(child) + mainMargins(lp);
    }
    total += mainPad;
    const float suggestedMain = vertical ? suggestedMinimumHeight() : suggestedMinimumWidth();
    const float ownMain = mainSpec.resolve(std::max(total, suggestedMain));

    bool anySkipped = false;
    for (bool s : skipped) anySkipped = anySkipped || s;
    float delta = ownMain - total;
    if (totalWeight > 0 && (anySkipped || delta != 0)) {
        float remaining = weightSum_ > 0 ? weightSum_ : totalWeight;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            View& child = *kids[i];
            if (child.visibility() == Visibility::Gone) continue;
            const LayoutParams& lp = child.layoutParamsOrDefault();
            const float weight = weightOf(lp);
            if (weight <= 0) continue;
            // Whole-pixel shares; the share that uses up the weights takes the remainder.
            float share = remaining - weight <= 0 ? delta : std::trunc(weight * delta / remaining);
            remaining -= weight;
            delta -= share;
            const float size = std::max(0.0f, skipped[i] ? share : measuredMain(child) + share);
            measureChild(child, MeasureSpec::exactly(size), crossChildSpec(lp));
        }
        total = mainPad;
        for (const auto& child : kids) {
            if (child->visibility() == Visibility::Gone) continue;
            total += measuredMain(*child) + mainMargins(child->layoutParamsOrDefault());
        }
    }
    totalLength_ = total;

    float maxCross = 0;
    float alternativeMaxCross = 0;
    bool allMatchCross = true;
    bool anyMatchCross = false;
    for (auto& a : maxAscent_) a = -1;
    for (auto& d : maxDescent_) d = -1;
    for (const auto& child : kids) {
        if (child->visibility() == Visibility::Gone) continue;
        const LayoutParams& lp = child->layoutParamsOrDefault();
        const bool matchLocally = crossSpec.mode != M::Exactly && crossSize(lp) == MATCH_PARENT;
        anyMatchCross = anyMatchCross || matchLocally;
        allMatchCross = allMatchCross && crossSize(lp) == MATCH_PARENT;
        const float margin = crossMargins(lp);
        const float extent = measuredCross(*child) + margin;
        maxCross = std::max(maxCross, extent);
        // A child that fills the cross axis follows the others rather than setting the size.
        alternativeMaxCross = std::max(alternativeMaxCross, matchLocally ? margin : extent);
        if (!vertical && baselineAligned_) {
            const float childBaseline = child->baseline();
            if (childBaseline >= 0) {
                const int slot = baselineSlot(childGravity(lp, gravity_));
                maxAscent_[slot] = std::max(maxAscent_[slot], childBaseline);
                maxDescent_[slot] = std::max(maxDescent_[slot], child->measuredHeight() - childBaseline);
            }
        }
    }
    if (!allMatchCross && crossSpec.mode != M::Exactly) maxCross = alternativeMaxCross;
    if (!vertical && baselineAligned_) {
        float ascent = -1;
        float descent = -1;
        for (int s = 0; s < 4; ++s) {
            ascent = std::max(ascent, maxAscent_[s]);
            descent = std::max(descent, maxDescent_[s]);
        }
        if (ascent >= 0) maxCross = std::max(maxCross, ascent + descent);
    }
    const float suggestedCross = vertical ? suggestedMinimumWidth() : suggestedMinimumHeight();
    const float ownCross = crossSpec.resolve(std::max(maxCross + crossPad, suggestedCross));
    if (vertical) {
        setMeasuredDimension(ownCross, ownMain);
    } else {
        setMeasuredDimension(ownMain, ownCross);
    }

    if (anyMatchCross) {
        // Children filling the cross axis learn its size only now; they keep their main size.
        for (const auto& child : kids) {
            if (child->visibility() == Visibility::Gone) continue;
            const LayoutParams& lp = child->layoutParamsOrDefault();
            if (crossSize(lp) != MATCH_PARENT) continue;
            measureChild(*child, MeasureSpec::exactly(measuredMain(*child)),
                MeasureSpec::exactly(ownCross - crossPad - crossMargins(lp)));
        }
    }
}

void LinearLayout::onLayout(bool /*changed*/) {
    if (orientation_ == VERTICAL) {
        layoutVertical();
    } else {
        layoutHorizontal();
    }
}

void LinearLayout::layoutVertical() {
    const Insets& pad = padding();
    const float contentWidth = width() - pad.left - pad.right;
    float y = pad.top;
    switch (gravity_ & Gravity::VERTICAL_GRAVITY_MASK) {
        case Gravity::BOTTOM: y = pad.top + height() - totalLength_; break;
        case Gravity::CENTER_VERTICAL: y = pad.top + (height() - totalLength_) / 2; break;
        default: break;
    }
    for (const auto& child : children()) {
        if (child->visibility() == Visibility::Gone) continue;
        const LayoutParams& lp = child->layoutParamsOrDefault();
        const float w = child->measuredWidth();
        const float h = child->measuredHeight();
        float x = pad.left + lp.margins.left;
        switch (childGravity(lp, gravity_) & Gravity::HORIZONTAL_GRAVITY_MASK) {
            case Gravity::CENTER_HORIZONTAL:
                x = pad.left + (contentWidth - w) / 2 + lp.margins.left - lp.margins.right;
                break;
            case Gravity::RIGHT: x = width() - pad.right - w - lp.margins.right; break;
            default: break;
        }
        y += lp.margins.top;
        child->layout(x, y, x + w, y + h);
        y += h + lp.margins.bottom;
    }
}

void LinearLayout::layoutHorizontal() {
    const Insets& pad = padding();
    const float contentHeight = height() - pad.top - pad.bottom;
    float x = pad.left;
    switch (gravity_ & Gravity::HORIZONTAL_GRAVITY_MASK) {
        case Gravity::RIGHT: x = pad.left + width() - totalLength_; break;
        case Gravity::CENTER_HORIZONTAL: x = pad.left + (width() - totalLength_) / 2; break;
        default: break;
    }
    for (const auto& child : children()) {
        if (child->visibility() == Visibility::Gone) continue;
        const LayoutParams& lp = child->layoutParamsOrDefault();
        const float w = child->measuredWidth();
        const float h = child->measuredHeight();
        const float childBaseline = baselineAligned_ && lp.height != MATCH_PARENT ? child->baseline() : -1;
        float y = pad.top + lp.margins.top;
        switch (childGravity(lp, gravity_) & Gravity::VERTICAL_GRAVITY_MASK) {
            case Gravity::CENTER_VERTICAL:
                y = pad.top + (contentHeight - h) / 2 + lp.margins.top - lp.margins.bottom;
                break;
            case Gravity::BOTTOM:
                y = height() - pad.bottom - h - lp.margins.bottom;
                if (childBaseline >= 0) y -= maxDescent_[2] - (h - childBaseline);
                break;
            default:
                if (childBaseline >= 0) y += maxAscent_[1] - childBaseline;
                break;
        }
        x += lp.margins.left;
        child->layout(x, y, x + w, y + h);
        x += w + lp.margins.right;
    }
}

}  // namespace tk
