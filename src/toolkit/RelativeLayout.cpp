/*
 * Places children by rules that tie their edges to siblings or to the container. Measuring sorts
 * the children once per axis so that anchors come first, then runs a horizontal pass that fixes
 * left and right and a vertical pass that fixes top and bottom. Each pass turns rules into edges,
 * measures the child with what those edges leave, and fills in the missing edges from its measured
 * size. Sizes that wrap, late centring and gravity then adjust the boxes, and layout only copies
 * them to the children. The boxes and the id table are rebuilt by each measure, so the sort, the
 * anchor lookup and the layout depend on it having run.
 */
#include "toolkit/RelativeLayout.h"

#include <cmath>
#include <deque>
#include <limits>

#include "toolkit/ToolkitError.h"

namespace tk {
namespace {

namespace R = RelativeRule;

// NaN marks an edge no rule has fixed yet. A negative number could not do so, because real edges
// can be negative, as when a child with a right margin sits left of an anchor at 0. NaN is unequal
// even to itself, so test it with isSet and not with ==.
constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

bool isSet(float v) { return !std::isnan(v); }

constexpr int kHorizontalRules[] = {R::LEFT_OF, R::RIGHT_OF, R::ALIGN_LEFT, R::ALIGN_RIGHT};
constexpr int kVerticalRules[] = {R::ABOVE, R::BELOW, R::ALIGN_TOP, R::ALIGN_BOTTOM, R::ALIGN_BASELINE};

const LayoutParams& paramsOf(View& child) { return child.layoutParamsOrDefault(); }

// Zero means the rule is absent, so a sibling whose id is 0 cannot be named as an anchor.
// Parameters made for another kind of container count as having no rules.
int ruleOf(const LayoutParams& lp, int verb) {
    return lp.isFor(LayoutParams::Kind::Relative) ? lp.rule(verb) : 0;
}

/// The measure spec for one axis of a child whose edges may already be fixed by rules. `mySize` < 0 means
/// the container's own size on the axis is not known yet.
MeasureSpec childSpec(float start, float end, float childSize, float marginStart, float marginEnd,
    float padStart, float padEnd, float mySize) {
    // With no container size there is no far edge to measure against, so only two fixed edges or a
    // fixed child size give an exact result. Both MATCH_PARENT and wrapping become unspecified.
    if (mySize < 0) {
        if (isSet(start) && isSet(end)) return MeasureSpec::exactly(std::max(0.0f, end - start));
        if (childSize >= 0) return MeasureSpec::exactly(childSize);
        return MeasureSpec::unspecified();
    }
    // An edge without a rule falls back to the padding plus the child's margin. For a container of
    // 300 with padding 10 and margins 5 on each side, free edges run from 15 to 285, leaving 270;
    // a start fixed at 200 leaves 85.
    const float from = isSet(start) ? start : padStart + marginStart;
    const float to = isSet(end) ? end : mySize - padEnd - marginEnd;
    const float avail = to - from;
    if (isSet(start) && isSet(end)) return MeasureSpec::exactly(std::max(0.0f, avail));
    // A fixed size is cut to the room left, so 400 in a room of 270 is measured as 270. When the
    // room is negative the child keeps its full size instead of shrinking to nothing.
    if (childSize >= 0) return MeasureSpec::exactly(avail >= 0 ? std::min(avail, childSize) : childSize);
    if (childSize == MATCH_PARENT) return MeasureSpec::exactly(std::max(0.0f, avail));
    return avail >= 0 ? MeasureSpec::atMost(avail) : MeasureSpec::unspecified();
}

bool hasHorizontalCentre(const LayoutParams& lp) {
    return ruleOf(lp, R::CENTER_IN_PARENT) != 0 || ruleOf(lp, R::CENTER_HORIZONTAL) != 0;
}

bool hasVerticalCentre(const LayoutParams& lp) {
    return ruleOf(lp, R::CENTER_IN_PARENT) != 0 || ruleOf(lp, R::CENTER_VERTICAL) != 0;
}

}  // namespace

// Defaults are filled in before the comparison, so a value that differs only by an omitted axis
// does not cause another layout.
void RelativeLayout::setGravity(int gravity) {
    gravity = Gravity::withDefaults(gravity);
    if (gravity == gravity_) return;
    gravity_ = gravity;
    requestLayout();
}

// Null when the last measure made no box for the child, as for one that was GONE then.
const RelativeLayout::Box* RelativeLayout::boxOf(const View* child) const {
    auto it = boxes_.find(child);
    return it == boxes_.end() ? nullptr : &it->second;
}

// Returns -1 when there is no baseline child, when it has no box or when it reports no baseline of
// its own. Otherwise the child's baseline is shifted by its top into the container's coordinates.
float RelativeLayout::baseline() const {
    if (baselineView_ == nullptr) return -1;
    const Box* b = boxOf(baselineView_);
    float childBaseline = baselineView_->baseline();
    if (b == nullptr || childBaseline < 0) return -1;
    return b->top + childBaseline;
}

// Takes children with no waiting anchors first, and releases each other child when its last anchor
// has been taken. Children without anchors keep their child order. GONE children take part too,
// because anchorOf follows rules through them and the anchor behind them must be placed first.
// Needs byId_ to be filled.
std::vector<View*> RelativeLayout::sortedChildren(bool horizontal) const {
    const auto& kids = children();
    const std::size_t n = kids.size();
    std::unordered_map<const View*, std::size_t> indexOf;
    for (std::size_t i = 0; i < n; ++i) indexOf[kids[i].get()] = i;

    std::vector<std::vector<std::size_t>> dependents(n);
    std::vector<int> pending(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const LayoutParams& lp = paramsOf(*kids[i]);
        std::vector<std::size_t> seen;
        auto addDependency = [&](int verb) {
            const int id = ruleOf(lp, verb);
            if (id == 0) return;
            auto found = byId_.find(id);
            // An id that matches no child adds no dependency; anchorOf finds no anchor for it
            // either.
            if (found == byId_.end()) return;
            const std::size_t j = indexOf[found->second];
            // A child that names itself must not wait for itself, or it would never become ready.
            // Two rules naming the same anchor count as one dependency.
            if (j == i || std::find(seen.begin(), seen.end(), j) != seen.end()) return;
            seen.push_back(j);
            dependents[j].push_back(i);
            ++pending[i];
        };
        if (horizontal) {
            for (int verb : kHorizontalRules) addDependency(verb);
        } else {
            for (int verb : kVerticalRules) addDependency(verb);
        }
    }

    std::deque<std::size_t> ready;
    for (std::size_t i = 0; i < n; ++i) {
        if (pending[i] == 0) ready.push_back(i);
    }
    std::vector<View*> sorted;
    sorted.reserve(n);
    while (!ready.empty()) {
        const std::size_t i = ready.front();
        ready.pop_front();
        sorted.push_back(kids[i].get());
        for (std::size_t k : dependents[i]) {
            if (--pending[k] == 0) ready.push_back(k);
        }
    }
    // Children left over still wait for an anchor, so they are in a cycle or depend on one, and
    // both sorts are named in the error. A left of B together with B right of A is already a
    // cycle, since both rules are horizontal.
    if (sorted.size() != n) {
        std::string names;
        for (std::size_t i = 0; i < n; ++i) {
            if (pending[i] == 0) continue;
            if (!names.empty()) names += ", ";
            names += kids[i]->typeName() + " id=" + std::to_string(kids[i]->id());
        }
        throw ToolkitError(std::string("circular dependencies cannot exist in RelativeLayout (") +
            (horizontal ? "horizontal" : "vertical") + " rules): " + names);
    }
    return sorted;
}

// Finds the visible or invisible sibling a rule refers to, or null if the id is unknown or the
// chain leads back to the child. On null the callers may fall back to the container's edge.
View* RelativeLayout::anchorOf(const View& child, int rule) const {
    const LayoutParams* lp = child.layoutParams() ? &*child.layoutParams() : nullptr;
    int id = lp ? ruleOf(*lp, rule) : 0;
    // A GONE anchor hands the rule on to its own anchor for the same rule.
    for (std::size_t steps = 0; id != 0 && steps <= children().size(); ++steps) {
        auto found = byId_.find(id);
        if (found == byId_.end() || found->second == &child) return nullptr;
        View* anchor = found->second;
        if (anchor->visibility() != Visibility::Gone) return anchor;
        id = anchor->layoutParams() ? ruleOf(*anchor->layoutParams(), rule) : 0;
    }
    return nullptr;
}

// Sets only the edges the rules decide and leaves the rest unset for positionHorizontally. Later
// rules overwrite earlier ones on the same edge, so ALIGN_LEFT beats RIGHT_OF and
// ALIGN_PARENT_LEFT beats both. The anchors' boxes must be complete, which the sorted order
// ensures.
void RelativeLayout::applyHorizontalRules(View& child, const LayoutParams& lp, float myWidth) {
    Box& b = box(child);
    b.left = kUnset;
    b.right = kUnset;
    const Insets& pad = padding();
    const Insets& m = lp.margins;
    const bool withParent = lp.alignWithParentIfMissing;

    if (View* a = anchorOf(child, R::LEFT_OF)) {
        // Sitting beside an anchor keeps both margins: an anchor at 100 with left margin 8 and a
        // child with right margin 4 give a right edge of 88. The ALIGN rules below count only the
        // child's own margin.
        b.right = box(*a).left - paramsOf(*a).margins.left - m.right;
    } else if (withParent && ruleOf(lp, R::LEFT_OF) != 0 && myWidth >= 0) {
        b.right = myWidth - pad.right - m.right;
    }
    if (View* a = anchorOf(child, R::RIGHT_OF)) {
        b.left = box(*a).right + paramsOf(*a).margins.right + m.left;
    } else if (withParent && ruleOf(lp, R::RIGHT_OF) != 0) {
        b.left = pad.left + m.left;
    }
    if (View* a = anchorOf(child, R::ALIGN_LEFT)) {
        b.left = box(*a).left + m.left;
    } else if (withParent && ruleOf(lp, R::ALIGN_LEFT) != 0) {
        b.left = pad.left + m.left;
    }
    if (View* a = anchorOf(child, R::ALIGN_RIGHT)) {
        b.right = box(*a).right - m.right;
    } else if (withParent && ruleOf(lp, R::ALIGN_RIGHT) != 0 && myWidth >= 0) {
        b.right = myWidth - pad.right - m.right;
    }
    if (ruleOf(lp, R::ALIGN_PARENT_LEFT) != 0) b.left = pad.left + m.left;
    if (ruleOf(lp, R::ALIGN_PARENT_RIGHT) != 0 && myWidth >= 0) b.right = myWidth - pad.right - m.right;
}

// Works like the horizontal rules, with the baseline tried first. An anchor that reports no
// baseline falls through to the other rules.
void RelativeLayout::applyVerticalRules(View& child, const LayoutParams& lp, float myHeight) {
    Box& b = box(child);
    b.top = kUnset;
    b.bottom = kUnset;
    const Insets& pad = padding();
    const Insets& m = lp.margins;
    const bool withParent = lp.alignWithParentIfMissing;

    // A usable baseline anchor decides the top alone; every other vertical rule is ignored.
    if (View* a = anchorOf(child, R::ALIGN_BASELINE)) {
        const float anchorBaseline = a->baseline();
        if (anchorBaseline >= 0) {
            // The child was measured in the horizontal pass, so its baseline can be asked for
            // before this pass measures it again. With an anchor at top 20 and baseline 30, a
            // child baseline of 12 gives top 38; a child without one has its top on the line, at
            // 50.
            const float own = child.baseline();
            b.top = box(*a).top + anchorBaseline - (own >= 0 ? own : 0);
            return;
        }
    }
    if (View* a = anchorOf(child, R::ABOVE)) {
        b.bottom = box(*a).top - paramsOf(*a).margins.top - m.bottom;
    } else if (withParent && ruleOf(lp, R::ABOVE) != 0 && myHeight >= 0) {
        b.bottom = myHeight - pad.bottom - m.bottom;
    }
    if (View* a = anchorOf(child, R::BELOW)) {
        b.top = box(*a).bottom + paramsOf(*a).margins.bottom + m.top;
    } else if (withParent && ruleOf(lp, R::BELOW) != 0) {
        b.top = pad.top + m.top;
    }
    if (View* a = anchorOf(child, R::ALIGN_TOP)) {
        b.top = box(*a).top + m.top;
    } else if (withParent && ruleOf(lp, R::ALIGN_TOP) != 0) {
        b.top = pad.top + m.top;
    }
    if (View* a = anchorOf(child, R::ALIGN_BOTTOM)) {
        b.bottom = box(*a).bottom - m.bottom;
    } else if (withParent && ruleOf(lp, R::ALIGN_BOTTOM) != 0 && myHeight >= 0) {
        b.bottom = myHeight - pad.bottom - m.bottom;
    }
    // Fixing both parent edges stretches the child, because childSpec then ignores its own height.
    // In a container of 300 with padding 10 and no margins, the edges 10 and 290 measure it at
    // exactly 280.
    if (ruleOf(lp, R::ALIGN_PARENT_TOP) != 0) b.top = pad.top + m.top;
    if (ruleOf(lp, R::ALIGN_PARENT_BOTTOM) != 0 && myHeight >= 0) b.bottom = myHeight - pad.bottom - m.bottom;
}

// Completes the box after measuring: a right edge of 200 and a width of 50 give a left edge of
// 150. Two edges set by rules stay as they are, whatever the child measured. True means the child
// is centred with no edge fixed, so its place may depend on the final width.
bool RelativeLayout::positionHorizontally(View& child, const LayoutParams& lp, float myWidth, bool wrapWidth) {
    Box& b = box(child);
    const float w = child.measuredWidth();
    if (!isSet(b.left) && isSet(b.right)) {
        b.left = b.right - w;
    } else if (isSet(b.left) && !isSet(b.right)) {
        b.right = b.left + w;
    } else if (!isSet(b.left) && !isSet(b.right)) {
        if (hasHorizontalCentre(lp)) {
            // Centring ignores padding and margins; an unknown width centres after measuring.
            b.left = wrapWidth ? padding().left + lp.margins.left : (myWidth - w) / 2;
            b.right = b.left + w;
            return true;
        }
        b.left = padding().left + lp.margins.left;
        b.right = b.left + w;
    } else if (b.right < b.left) {
        b.right = b.left;  // crossed constraints: zero width at the left edge
    }
    return false;
}

bool RelativeLayout::positionVertically(View& child, const LayoutParams& lp, float myHeight, bool wrapHeight) {
    Box& b = box(child);
    const float h = child.measuredHeight();
    if (!isSet(b.top) && isSet(b.bottom)) {
        b.top = b.bottom - h;
    } else if (isSet(b.top) && !isSet(b.bottom)) {
        b.bottom = b.top + h;
    } else if (!isSet(b.top) && !isSet(b.bottom)) {
        if (hasVerticalCentre(lp)) {
            b.top = wrapHeight ? padding().top + lp.margins.top : (myHeight - h) / 2;
            b.bottom = b.top + h;
            return true;
        }
        b.top = padding().top + lp.margins.top;
        b.bottom = b.top + h;
    } else if (b.bottom < b.top) {
        b.bottom = b.top;
    }
    // A child tied to the bottom must be placed again once a wrapped height is known. With an
    // unspecified height the rule could not set an edge at all, and the child stands at the top
    // until then.
    return ruleOf(lp, R::ALIGN_PARENT_BOTTOM) != 0;
}

// Boxes are in the container's coordinates with padding included. Both orders are made before any
// child is measured, so circular rules throw without a child having been touched.
void RelativeLayout::onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) {
    using M = MeasureSpec::Mode;
    boxes_.clear();
    byId_.clear();
    baselineView_ = nullptr;
    // With shared ids the later child is the anchor.
    for (const auto& child : children()) {
        if (child->id() != NO_ID) byId_[child->id()] = child.get();
    }
    const std::vector<View*> horizontalOrder = sortedChildren(true);
    const std::vector<View*> verticalOrder = sortedChildren(false);

    // An AT_MOST limit counts as a known size, so rules for the far edge use the limit. With at
    // most 400 and no padding or margins, a child with ALIGN_PARENT_BOTTOM ends at 400 and the
    // container becomes 400 high.
    const float myWidth = widthSpec.mode == M::Unspecified ? -1 : widthSpec.size;
    const float myHeight = heightSpec.mode == M::Unspecified ? -1 : heightSpec.size;
    const bool wrapWidth = widthSpec.mode != M::Exactly;
    const bool wrapHeight = heightSpec.mode != M::Exactly;
    const Insets& pad = padding();

    bool offsetHorizontal = false;
    for (View* child : horizontalOrder) {
        if (child->visibility() == Visibility::Gone) continue;
        const LayoutParams& lp = paramsOf(*child);
        applyHorizontalRules(*child, lp, myWidth);
        const Box& b = box(*child);
        MeasureSpec cw = childSpec(b.left, b.right, lp.width, lp.margins.left, lp.margins.right, pad.left,
            pad.right, myWidth);
        // The vertical rules have not run yet, so this height is provisional. It lets children
        // whose width or baseline depends on height be measured; the vertical pass measures them
        // again.
        MeasureSpec ch;
        if (myHeight < 0) {
            ch = lp.height >= 0 ? MeasureSpec::exactly(lp.height) : MeasureSpec::unspecified();
        } else {
            const float maxHeight =
                std::max(0.0f, myHeight - pad.top - pad.bottom - lp.margins.top - lp.margins.bottom);
            ch = lp.height == MATCH_PARENT ? MeasureSpec::exactly(maxHeight) : MeasureSpec::atMost(maxHeight);
        }
        child->measure(cw, ch);
        if (positionHorizontally(*child, lp, myWidth, wrapWidth) && hasHorizontalCentre(lp)) {
            offsetHorizontal = true;
        }
    }

    bool offsetVertical = false;
    float width = 0;
    float height = 0;
    for (View* child : verticalOrder) {
        if (child->visibility() == Visibility::Gone) continue;
        const LayoutParams& lp = paramsOf(*child);
        applyVerticalRules(*child, lp, myHeight);
        const Box& b = box(*child);
        // Left and right are both set by now, so this gives exactly their distance, and the width
        // from the first pass holds while the height is settled.
        MeasureSpec cw = childSpec(b.left, b.right, lp.width, lp.margins.left, lp.margins.right, pad.left,
            pad.right, myWidth);
        MeasureSpec ch = childSpec(b.top, b.bottom, lp.height, lp.margins.top, lp.margins.bottom, pad.top,
            pad.bottom, myHeight);
        child->measure(cw, ch);
        if (positionVertically(*child, lp, myHeight, wrapHeight)) offsetVertical = true;
        // The extent is taken from the container's origin, so leading padding is already in it and
        // only the trailing padding is added below.
        width = std::max(width, b.right + lp.margins.right);
        height = std::max(height, b.bottom + lp.margins.bottom);
    }

    if (wrapWidth) {
        // A right extent of 130 with right padding 8 asks for 138, which an AT_MOST limit of 100
        // cuts to 100.
        width = widthSpec.resolve(std::max(width + pad.right, suggestedMinimumWidth()));
        if (offsetHorizontal) {
            for (const auto& child : children()) {
                if (child->visibility() == Visibility::Gone) continue;
                const LayoutParams& lp = paramsOf(*child);
                Box& b = box(*child);
                const float w = child->measuredWidth();
                if (hasHorizontalCentre(lp)) {
                    b.left = (width - w) / 2;
                    b.right = b.left + w;
                } else if (ruleOf(lp, R::ALIGN_PARENT_RIGHT) != 0) {
                    b.left = width - pad.right - w;  // the right margin is not kept here
                    b.right = b.left + w;
                }
            }
        }
    } else {
        width = widthSpec.size;
    }
    if (wrapHeight) {
        height = heightSpec.resolve(std::max(height + pad.bottom, suggestedMinimumHeight()));
        // The height was unknown or only a limit when these children were placed, so they move to
        // suit the resolved one. In a height of 200 with bottom padding 10, a child 40 high gets
        // top 80 when centred and 150 when tied to the bottom.
        if (offsetVertical) {
            for (const auto& child : children()) {
                if (child->visibility() == Visibility::Gone) continue;
                const LayoutParams& lp = paramsOf(*child);
                Box& b = box(*child);
                const float h = child->measuredHeight();
                if (hasVerticalCentre(lp)) {
                    b.top = (height - h) / 2;
                    b.bottom = b.top + h;
                } else if (ruleOf(lp, R::ALIGN_PARENT_BOTTOM) != 0) {
                    b.top = height - pad.bottom - h;  // the bottom margin is not kept here
                    b.bottom = b.top + h;
                }
            }
        }
    } else {
        height = heightSpec.size;
    }

    const int hGravity = gravity_ & Gravity::HORIZONTAL_GRAVITY_MASK;
    const int vGravity = gravity_ & Gravity::VERTICAL_GRAVITY_MASK;
    const bool moveHorizontally = hGravity != Gravity::LEFT;
    const bool moveVertically = vGravity != Gravity::TOP;
    // Gravity moves the children as one block, keeping their distances. LEFT and TOP need no move
    // here.
    if (moveHorizontally || moveVertically) {
        float blockLeft = std::numeric_limits<float>::max();
        float blockTop = std::numeric_limits<float>::max();
        float blockRight = std::numeric_limits<float>::lowest();
        float blockBottom = std::numeric_limits<float>::lowest();
        bool any = false;
        for (const auto& child : children()) {
            if (child->visibility() == Visibility::Gone) continue;
            // The excluded child neither widens the block nor moves with it, so this test must
            // match the one in the moving loop.
            if (ignoreGravityId_ != NO_ID && child->id() == ignoreGravityId_) continue;
            const LayoutParams& lp = paramsOf(*child);
            const Box& b = box(*child);
            blockLeft = std::min(blockLeft, b.left - lp.margins.left);
            blockTop = std::min(blockTop, b.top - lp.margins.top);
            blockRight = std::max(blockRight, b.right + lp.margins.right);
            blockBottom = std::max(blockBottom, b.bottom + lp.margins.bottom);
            any = true;
        }
        // With no child counted, the block edges still hold the extreme starting values and the
        // sums below would be meaningless.
        if (any) {
            const float spaceW = width - pad.left - pad.right;
            const float spaceH = height - pad.top - pad.bottom;
            const float blockW = blockRight - blockLeft;
            const float blockH = blockBottom - blockTop;
            float dx = 0;
            float dy = 0;
            // With left padding 10, a space of 280 and a block 80 wide starting at 10, centring
            // moves it by 100 and RIGHT by 200. A block larger than the space can get a negative
            // shift, past the leading padding.
            if (hGravity == Gravity::CENTER_HORIZONTAL) dx = pad.left + (spaceW - blockW) / 2 - blockLeft;
            if (hGravity == Gravity::RIGHT) dx = pad.left + spaceW - blockW - blockLeft;
            if (vGravity == Gravity::CENTER_VERTICAL) dy = pad.top + (spaceH - blockH) / 2 - blockTop;
            if (vGravity == Gravity::BOTTOM) dy = pad.top + spaceH - blockH - blockTop;
            for (const auto& child : children()) {
                if (child->visibility() == Visibility::Gone) continue;
                if (ignoreGravityId_ != NO_ID && child->id() == ignoreGravityId_) continue;
                Box& b = box(*child);
                b.left += dx;
                b.right += dx;
                b.top += dy;
                b.bottom += dy;
            }
        }
    }

    // Picks the topmost child, then the leftmost, for baseline(). It runs after gravity because
    // the excluded child stays put while others move, which can change who is on top. On a full
    // tie the earlier child stays.
    for (const auto& child : children()) {
        if (child->visibility() == Visibility::Gone) continue;
        const Box& b = box(*child);
        if (baselineView_ == nullptr) {
            baselineView_ = child.get();
            continue;
        }
        const Box& best = box(*baselineView_);
        if (b.top < best.top || (b.top == best.top && b.left < best.left)) baselineView_ = child.get();
    }
    setMeasuredDimension(width, height);
}

// The boxes already hold padding, margins and gravity, so they are passed on unchanged. GONE
// children have no box and are skipped.
void RelativeLayout::onLayout(bool /*changed*/) {
    for (const auto& child : children()) {
        if (child->visibility() == Visibility::Gone) continue;
        const Box* b = boxOf(child.get());
        if (b == nullptr) continue;  // joined after the last measure; placed by the next one
        child->layout(b->left, b->top, b->right, b->bottom);
    }
}

}  // namespace tk
