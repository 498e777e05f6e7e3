#pragma once
// Places its children one after another in a row (HORIZONTAL) or a column (VERTICAL), in child
// order, sharing any space left over by weight. Sizes and positions are real device pixels.
//
// Choices: each weighted child's share of the left-over space is truncated to a whole pixel,
// except that the last weighted child takes whatever remains (so no fraction is lost unless a
// weight sum larger than the weights is set); a child gravity without cross-axis bits means
// LEFT/TOP with the margin (the modern rule). Weight and gravity are read only from params made
// for a linear container (or plain ones).

#include "toolkit/ViewGroup.h"

namespace tk {

class LinearLayout : public ViewGroup {
public:
    static constexpr int HORIZONTAL = 0;
    static constexpr int VERTICAL = 1;

    explicit LinearLayout(Context& context, int orientation = HORIZONTAL)
        : ViewGroup(context), orientation_(orientation) {}
    std::string typeName() const override { return "LinearLayout"; }
    /// WRAP x WRAP in a row, MATCH_PARENT x WRAP in a column.
    LayoutParams generateDefaultLayoutParams() const override;

    int orientation() const { return orientation_; }
    void setOrientation(int orientation);
    /// Moves the block of children along the main axis and is the default cross-axis alignment
    /// of children without a layout gravity; default TOP|LEFT.
    void setGravity(int gravity);
    int gravity() const { return gravity_; }
    /// The total the weights are shares of; <= 0 means the sum of the children's weights.
    void setWeightSum(float sum);
    float weightSum() const { return weightSum_; }
    /// Rows only: line up the baselines of top- or bottom-aligned children (on by default).
    void setBaselineAligned(bool aligned);
    bool isBaselineAligned() const { return baselineAligned_; }

protected:
    void onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) override;
    void onLayout(bool changed) override;
    std::string describeDetails() const override;

private:
    int orientation_;
    int gravity_ = Gravity::TOP | Gravity::LEFT;
    float weightSum_ = -1;
    bool baselineAligned_ = true;
    float totalLength_ = 0;  // children and their margins along the main axis, plus paddings
    // Largest ascent and descent of baseline-aligned children, by vertical gravity: centre,
    // top, bottom, fill (rows only).
    float maxAscent_[4] = {-1, -1, -1, -1};
    float maxDescent_[4] = {-1, -1, -1, -1};
};

}  // namespace tk
