#pragma once
// Places each child by rules relative to its siblings (by id) and to the container's own edges.
// Rules are evaluated in dependency order (one order for the horizontal rules, one for the
// vertical ones), so a child may name a sibling that comes later; drawing and touches still follow
// child order. Sizes and positions are real device pixels.
//
// Choices: a computed edge is a coordinate even when negative (the modern rule); right and bottom
// margins count in the wrap-content size; a rule whose anchor is the child itself is treated as a
// missing anchor; rule dependencies that form a cycle make measure() throw ToolkitError
// ("circular dependencies ...") instead of placing the children in some fallback order.
// Params made for another kind of container are read only for their sizes and margins.

#include <unordered_map>

#include "toolkit/ViewGroup.h"

namespace tk {

class RelativeLayout : public ViewGroup {
public:
    explicit RelativeLayout(Context& context) : ViewGroup(context) {}
    std::string typeName() const override { return "RelativeLayout"; }
    LayoutParams generateDefaultLayoutParams() const override {
        return {WRAP_CONTENT, WRAP_CONTENT, LayoutParams::Kind::Relative};
    }

    /// Moves the block of all children (margins included) inside the padding; default TOP|LEFT.
    void setGravity(int gravity);
    int gravity() const { return gravity_; }
    /// The child with this id is left where its rules put it when gravity moves the others.
    void setIgnoreGravity(int viewId) { ignoreGravityId_ = viewId; }

    /// The top-most (then left-most) child's baseline, measured from this view's top; -1 if none.
    float baseline() const override;

protected:
    void onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) override;
    void onLayout(bool changed) override;

private:
    /// Edges a child receives during measuring; NaN while unset.
    struct Box {
        float left;
        float top;
        float right;
        float bottom;
    };

    Box& box(const View& child) { return boxes_[&child]; }
    const Box* boxOf(const View* child) const;
    std::vector<View*> sortedChildren(bool horizontal) const;
    View* anchorOf(const View& child, int rule) const;
    void applyHorizontalRules(View& child, const LayoutParams& lp, float myWidth);
    void applyVerticalRules(View& child, const LayoutParams& lp, float myHeight);
    bool positionHorizontally(View& child, const LayoutParams& lp, float myWidth, bool wrapWidth);
    bool positionVertically(View& child, const LayoutParams& lp, float myHeight, bool wrapHeight);

    int gravity_ = Gravity::TOP | Gravity::LEFT;
    int ignoreGravityId_ = NO_ID;
    std::unordered_map<const View*, Box> boxes_;
    std::unordered_map<int, View*> byId_;
    View* baselineView_ = nullptr;
};

}  // namespace tk
