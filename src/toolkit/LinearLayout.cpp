/*
 * Measures and places children along a main axis, with one body of code for rows and columns
 * through the Axis helper. onMeasure first measures the visible children in order, then shares out
 * what is left, or missing, among those with a weight, and last settles the cross size. It leaves
 * totalLength_, maxAscent_ and maxDescent_ behind, and onLayout places the block and the baselines
 * from these, so a layout is only right after a measure with the same children and params.
 * Children that are Gone take no space in either step.
 */
#include "toolkit/LinearLayout.h"

#include <cmath>
#include <vector>

namespace tk {
namespace {

using Kind = LayoutParams::Kind;

// Params that isFor rejects count as weight 0, so such a child keeps its measured size when space
// is shared out.
float weightOf(const LayoutParams& lp) { return lp.isFor(Kind::Linear) ? lp.weight : 0; }

// A negative child gravity means unset. The container's gravity then stands in whole, and callers
// mask out the axis they need.
int childGravity(const LayoutParams& lp, int containerGravity) {
    return lp.isFor(Kind::Linear) && lp.gravity >= 0 ? lp.gravity : containerGravity;
}

/// Slot of a vertical gravity in the baseline tables: centre, top, bottom, fill. A gravity
/// without vertical bits aligns to the top.
int baselineSlot(int gravity) {
    // The slot numbers index maxAscent_ and maxDescent_. onLayout reads slot 1 (top) and slot 2
    // (bottom) directly, so the numbers must stay in step with it.
    switch (gravity & Gravity::VERTICAL_GRAVITY_MASK) {
        case Gravity::CENTER_VERTICAL: return 0;
        case Gravity::BOTTOM: return 2;
        case Gravity::FILL_VERTICAL: return 3;
        default: return 1;
    }
}

/// One direction of the layout, for code written once for rows and columns: the main axis runs
/// along the children's order, the cross axis across it. Reads sizes, margins, paddings and
/// gravity bits along that direction.
struct Axis {
    bool vertical;

    // Flips the direction, so the same accessors read widths where the main axis reads heights.
    Axis cross() const { return {!vertical}; }
    MeasureSpec of(MeasureSpec widthSpec, MeasureSpec heightSpec) const { return vertical ? heightSpec : widthSpec; }
    float size(const LayoutParams& lp) const { return vertical ? lp.height : lp.width; }
    float leadingMargin(const LayoutParams& lp) const { return vertical ? lp.margins.top : lp.margins.left; }
    float trailingMargin(const LayoutParams& lp) const { return vertical ? lp.margins.bottom : lp.margins.right; }
    float margins(const LayoutParams& lp) const { return leadingMargin(lp) + trailingMargin(lp); }
    float leadingPadding(const Insets& pad) const { return vertical ? pad.top : pad.left; }
    float trailingPadding(const Insets& pad) const { return vertical ? pad.bottom : pad.right; }
    float paddings(const Insets& pad) const { return leadingPadding(pad) + trailingPadding(pad); }
    float measured(const View& v) const { return vertical ? v.measuredHeight() : v.measuredWidth(); }
    float extent(const View& v) const { return vertical ? v.height() : v.width(); }
    // Keeps only the bits of this axis, which lets the result be compared directly with centre()
    // and end().
    int gravity(int g) const { return g & (vertical ? Gravity::VERTICAL_GRAVITY_MASK : Gravity::HORIZONTAL_GRAVITY_MASK); }
    int centre() const { return vertical ? Gravity::CENTER_VERTICAL : Gravity::CENTER_HORIZONTAL; }
    int end() const { return vertical ? Gravity::BOTTOM : Gravity::RIGHT; }

    /// Measures `v` with a spec along this axis and one across it.
    void measure(View& v, MeasureSpec along, MeasureSpec across) const {
        // View::measure takes the width spec first, so a column has to swap the two.
        if (vertical) {
            v.measure(across, along);
        } else {
            v.measure(along, across);
        }
    }
    /// Places `v` at its measured size, `along` on this axis and `across` on the other.
    void place(View& v, float along, float across) const {
        // Works from the measured size, so the child must have had its last measure before this.
        const float w = v.measuredWidth();
        const float h = v.measuredHeight();
        if (vertical) {
            v.layout(across, along, across + w, along + h);
        } else {
            v.layout(along, across, along + w, across + h);
        }
    }
};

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
    // Completed before the comparison, because gravity_ holds the completed form; an equal setting
    // then causes no new layout.
    gravity = Gravity::withDefaults(gravity);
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
    using M = MeasureSpec::Mode;
    const Axis main{orientation_ == VERTICAL};
    const Axis cross = main.cross();
    const MeasureSpec mainSpec = main.of(widthSpec, heightSpec);
    const MeasureSpec crossSpec = cross.of(widthSpec, heightSpec);
    const Insets& pad = padding();
    const float mainPad = main.paddings(pad);
    const float crossPad = cross.paddings(pad);
    // Takes the container's cross padding and the child's own cross margins out of the space on
    // offer. Both the first measure and the weighted one use it, so a child meets the same cross
    // constraint each time.
    auto crossChildSpec = [&](const LayoutParams& lp) {
        return childMeasureSpec(crossSpec, crossPad + cross.margins(lp), cross.size(lp));
    };

    const auto& kids = children();
    // Marks children not yet measured in this pass. Their measured size may be left from an
    // earlier layout and must not be read when shares are added.
    std::vector<bool> skipped(kids.size(), false);
    float total = 0;
    float totalWeight = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        View& child = *kids[i];
        if (child.visibility() == Visibility::Gone) continue;
        const LayoutParams& lp = child.layoutParamsOrDefault();
        const float weight = weightOf(lp);
        // Added before `used` is worked out below, so the first weighted child is itself already
        // measured as if no space had been taken.
        totalWeight += weight;
        const bool excessOnly = main.size(lp) == 0 && weight > 0;
        if (mainSpec.mode == M::Exactly && excessOnly) {
            // Sized from the left-over space alone, once it is known.
            total += main.margins(lp);
            skipped[i] = true;
            continue;
        }
        // Space already used counts only until the first weighted child.
        const float used = totalWeight == 0 ? total : 0;
        // Without an exact main size there may be no left-over space to wait for, so a zero-size
        // weighted child is measured at its content and counts toward the container's size. A
        // share found later is added to that.
        const float wanted = excessOnly ? WRAP_CONTENT : main.size(lp);
        main.measure(child, childMeasureSpec(mainSpec, mainPad + main.margins(lp) + used, wanted), crossChildSpec(lp));
        total += main.measured(child) + main.margins(lp);
    }
    total += mainPad;
    const float suggestedMain = main.vertical ? suggestedMinimumHeight() : suggestedMinimumWidth();
    const float ownMain = mainSpec.resolve(std::max(total, suggestedMain));

    bool anySkipped = false;
    for (bool s : skipped) anySkipped = anySkipped || s;
    // Negative when the children need more than there is, and then weights shrink them. With 300
    // px for two children of 200 px and weights 1 and 3, delta is -100, the shares are -25 and
    // -75, and the sizes end at 175 and 125.
    float delta = ownMain - total;
    // Skipped children need this pass even when delta is 0, since it is their only measure along
    // the main axis.
    if (totalWeight > 0 && (anySkipped || delta != 0)) {
        // With 100 px left and weights 1, 1, 1 the shares are 33, 33 and 34. With a weight sum of
        // 4 and weights 1, 1 they are 25 and 25, and 50 px stay empty.
        float remaining = weightSum_ > 0 ? weightSum_ : totalWeight;
        for (std::size_t i = 0; i < kids.size(); ++i) {
            View& child = *kids[i];
            if (child.visibility() == Visibility::Gone) continue;
            const LayoutParams& lp = child.layoutParamsOrDefault();
            const float weight = weightOf(lp);
            if (weight <= 0) continue;
            // Whole-pixel shares; the share that uses up the weights takes the remainder.
            float share = remaining - weight <= 0 ? delta : std::trunc(weight * delta / remaining);
            // Both running values drop together, so each later child divides what is really left
            // and rounding losses pass on to it.
            remaining -= weight;
            delta -= share;
            // A negative share may exceed the child's size; the size then stops at 0.
            const float size = std::max(0.0f, skipped[i] ? share : main.measured(child) + share);
            main.measure(child, MeasureSpec::exactly(size), crossChildSpec(lp));
        }
        // Summed again from the measured sizes, because the stop at 0 or a larger weight sum can
        // make the result differ from ownMain.
        total = mainPad;
        for (const auto& child : kids) {
            if (child->visibility() == Visibility::Gone) continue;
            total += main.measured(*child) + main.margins(child->layoutParamsOrDefault());
        }
    }
    totalLength_ = total;

    // Baselines line up in rows only.
    const bool alignBaselines = !main.vertical && baselineAligned_;
    float maxCross = 0;
    float alternativeMaxCross = 0;
    bool allMatchCross = true;
    bool anyMatchCross = false;
    // -1 marks a slot without any baseline, as 0 is a valid ascent.
    for (auto& a : maxAscent_) a = -1;
    for (auto& d : maxDescent_) d = -1;
    for (const auto& child : kids) {
        if (child->visibility() == Visibility::Gone) continue;
        const LayoutParams& lp = child->layoutParamsOrDefault();
        // Such a child cannot know its final cross size yet and is measured again at the end. An
        // exact cross spec makes that unnecessary.
        const bool matchLocally = crossSpec.mode != M::Exactly && cross.size(lp) == MATCH_PARENT;
        anyMatchCross = anyMatchCross || matchLocally;
        allMatchCross = allMatchCross && cross.size(lp) == MATCH_PARENT;
        const float margin = cross.margins(lp);
        const float extent = cross.measured(*child) + margin;
        maxCross = std::max(maxCross, extent);
        // A child that fills the cross axis follows the others rather than setting the size.
        alternativeMaxCross = std::max(alternativeMaxCross, matchLocally ? margin : extent);
        if (alignBaselines) {
            const float childBaseline = child->baseline();
            if (childBaseline >= 0) {
                const int slot = baselineSlot(childGravity(lp, gravity_));
                maxAscent_[slot] = std::max(maxAscent_[slot], childBaseline);
                maxDescent_[slot] = std::max(maxDescent_[slot], child->measuredHeight() - childBaseline);
            }
        }
    }
    // In a column that wraps its width, an 80 px label beside a filling child measured at 400 px
    // gives 80. When every child fills, there is none to follow and the largest extent stands.
    if (!allMatchCross && crossSpec.mode != M::Exactly) maxCross = alternativeMaxCross;
    if (alignBaselines) {
        float ascent = -1;
        float descent = -1;
        for (int s = 0; s < 4; ++s) {
            ascent = std::max(ascent, maxAscent_[s]);
            descent = std::max(descent, maxDescent_[s]);
        }
        // Ascent and descent may come from different children. One with 30 above and 5 below its
        // baseline and one with 10 and 20 are 35 and 30 high, yet need 50 together.
        if (ascent >= 0) maxCross = std::max(maxCross, ascent + descent);
    }
    const float suggestedCross = main.vertical ? suggestedMinimumWidth() : suggestedMinimumHeight();
    const float ownCross = crossSpec.resolve(std::max(maxCross + crossPad, suggestedCross));
    if (main.vertical) {
        setMeasuredDimension(ownCross, ownMain);
    } else {
        setMeasuredDimension(ownMain, ownCross);
    }

    if (anyMatchCross) {
        // Children filling the cross axis learn its size only now; they keep their main size.
        for (const auto& child : kids) {
            if (child->visibility() == Visibility::Gone) continue;
            const LayoutParams& lp = child->layoutParamsOrDefault();
            if (cross.size(lp) != MATCH_PARENT) continue;
            main.measure(*child, MeasureSpec::exactly(main.measured(*child)),
                MeasureSpec::exactly(ownCross - crossPad - cross.margins(lp)));
        }
    }
}

void LinearLayout::onLayout(bool /*changed*/) {
    const Axis main{orientation_ == VERTICAL};
    const Axis cross = main.cross();
    const Insets& pad = padding();
    const float ownMain = main.extent(*this);
    const float ownCross = cross.extent(*this);
    const float crossContent = ownCross - cross.leadingPadding(pad) - cross.trailingPadding(pad);
    // The container's gravity moves the whole block along the main axis.
    float at = main.leadingPadding(pad);
    const int blockGravity = main.gravity(gravity_);
    if (blockGravity == main.end()) {
        // totalLength_ already holds both paddings, so the block ends at the trailing padding.
        // With 300 px, paddings of 10 and 100 px of children it is 120, and the block runs from
        // 190 to 290.
        at = main.leadingPadding(pad) + ownMain - totalLength_;
    } else if (blockGravity == main.centre()) {
        // The same numbers give 10 + 90 = 100. Children longer than the container make the
        // difference negative, and the block sticks out on both sides.
        at = main.leadingPadding(pad) + (ownMain - totalLength_) / 2;
    }
    const bool alignBaselines = !main.vertical && baselineAligned_;
    for (const auto& child : children()) {
        if (child->visibility() == Visibility::Gone) continue;
        const LayoutParams& lp = child->layoutParamsOrDefault();
        const float size = cross.measured(*child);
        // -1 turns the baseline shift off, so a child that fills the row's height is placed by
        // gravity alone.
        const float childBaseline = alignBaselines && lp.height != MATCH_PARENT ? child->baseline() : -1;
        float across = cross.leadingPadding(pad) + cross.leadingMargin(lp);
        const int g = cross.gravity(childGravity(lp, gravity_));
        if (g == cross.centre()) {
            // Margins shift the centred child by their difference: in 100 px of content a 40 px
            // child with a leading margin of 10 starts at 30 + 10 = 40 past the padding.
            across = cross.leadingPadding(pad) + (crossContent - size) / 2 + cross.leadingMargin(lp) -
                cross.trailingMargin(lp);
        } else if (g == cross.end()) {
            across = ownCross - cross.trailingPadding(pad) - size - cross.trailingMargin(lp);
            // Raises the child until its baseline meets that of the deepest descent: with descents
            // of 12 and 5, the second child moves up by 7.
            if (childBaseline >= 0) across -= maxDescent_[2] - (size - childBaseline);
        } else if (childBaseline >= 0) {
            // Lowers the child until its baseline meets that of the largest ascent: with ascents
            // of 30 and 12, the second child moves down by 18.
            across += maxAscent_[1] - childBaseline;
        }
        at += main.leadingMargin(lp);
        main.place(*child, at, across);
        at += main.measured(*child) + main.trailingMargin(lp);
    }
}

}  // namespace tk
