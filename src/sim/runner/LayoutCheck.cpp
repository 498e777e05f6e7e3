/*
 * Walks the view tree of each window and reports layout faults: cut or overflowing text, views off
 * the screen or outside their parent, small tap targets and targets covered by others. The walk
 * first flattens the shown views into a list, parents before children and siblings in their order,
 * with each view's rectangles worked out on the way. The checks then read that list, and both the
 * off-screen check and the overlap check depend on its order. Windows are handled one at a time,
 * so views of different windows are not compared with each other.
 */
#include "sim/runner/LayoutCheck.h"

#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include "sim/runner/ViewFinder.h"
#include "toolkit/ListView.h"
#include "toolkit/ScrollView.h"
#include "toolkit/TextLayout.h"
#include "toolkit/TextView.h"
#include "toolkit/ViewGroup.h"
#include "toolkit/ViewPager.h"

namespace sim {

namespace {

using Kind = LayoutFinding::Kind;

// Content that scrolls lies past its container on purpose: the player scrolls it in.
bool scrolls(const tk::View& view) {
    // Only the view itself is tested here; collect() passes the answer down to everything inside
    // it.
    return dynamic_cast<const tk::ListView*>(&view) != nullptr || dynamic_cast<const tk::ScrollView*>(&view) != nullptr ||
        dynamic_cast<const tk::ViewPager*>(&view) != nullptr;
}

// One shown view with its rectangles on the screen. The three differ in how much is cut away, and
// each check picks the one it needs: text and parent checks use the full bounds, the off-screen
// check uses unscreened, and overlaps use visible.
struct Node {
    const tk::View* view = nullptr;
    const tk::WindowManager::Window* window = nullptr;
    tk::RectF bounds;
    tk::RectF visible;     // cut by the clipping ancestors and the screen
    tk::RectF unscreened;  // cut by the clipping ancestors only
    // True when some ancestor scrolls; a scrolling view that is not itself inside another has
    // false here.
    bool inScroller = false;
};

// Rounds to a tenth, and the stream drops a trailing zero: 12.34 gives "12.3" and 12.0 gives "12".
std::string px(float v) {
    std::ostringstream out;
    out << std::round(v * 10.0f) / 10.0f;
    return out.str();
}

std::string name(const Node& n) {
    ViewMatch m;
    m.view = const_cast<tk::View*>(n.view);
    m.window = n.window;
    // The full bounds go in here rather than the cut ones, so a finding speaks of the whole view
    // even when part of it is hidden.
    m.visibleBounds = n.bounds;
    m.place = ViewFinder::listPlace(*n.view);
    return ViewFinder::describe(m) + ViewFinder::describePlace(m.place);
}

// "12 px past the left and 3 px past the bottom", or empty when `inner` lies within `outer`.
std::string past(const tk::RectF& inner, const tk::RectF& outer, float slack) {
    std::string out;
    auto add = [&](float by, const char* edge) {
        // An edge that is inside gives a negative amount and one within the slack is let pass, so
        // rounding in the layout is not reported. An inner left of -12 against an outer left of 0
        // gives 12.
        if (by <= slack) return;
        out += (out.empty() ? "" : " and ") + px(by) + " px past the " + edge;
    };
    add(outer.left - inner.left, "left");
    add(inner.right - outer.right, "right");
    add(outer.top - inner.top, "top");
    add(inner.bottom - outer.bottom, "bottom");
    return out;
}

bool isAncestor(const tk::View& maybe, const tk::View& of) {
    // Starts at the parent, so a view is not its own ancestor.
    for (const tk::ViewGroup* p = of.parent(); p != nullptr; p = p->parent()) {
        if (p == &maybe) return true;
    }
    return false;
}

bool within(const tk::RectF& inner, const tk::RectF& outer, float slack) {
    return inner.left >= outer.left - slack && inner.top >= outer.top - slack && inner.right <= outer.right + slack &&
        inner.bottom <= outer.bottom + slack;
}

class Checker {
public:
    Checker(const tk::WindowManager& wm, const LayoutCheck::Options& o) : wm_(wm), o_(o) {}

    std::vector<LayoutFinding> run() {
        const tk::RectF screen{0, 0, wm_.screenWidth(), wm_.screenHeight()};
        for (const auto* window : wm_.windows()) {
            if (!window->root) continue;
            std::vector<Node> shown;
            // The walk starts with a clip far larger than any screen, so that unscreened keeps the
            // parts beyond the screen's edges; starting from the screen would leave nothing for
            // the off-screen check to find.
            const float far = 1e9f;
            collect(*window->root, window, tk::RectF{-far, -far, far, far}, screen, false, shown);
            std::set<const tk::View*> offScreen;
            for (const Node& n : shown) {
                checkText(n);
                // A view off the screen takes the views inside it along: only the outermost is told.
                if (std::string how = past(n.unscreened, screen, o_.slackPx); !how.empty() && !n.inScroller) {
                    // The view is entered before its parent is looked up, and also when it is not
                    // reported itself. That carries the silence down: a grandchild finds its
                    // parent in the set although only the grandparent was told. It works because
                    // parents come first in the list.
                    offScreen.insert(n.view);
                    if (!offScreen.count(n.view->parent())) add(Kind::OffScreen, n, name(n) + " lies " + how + " of the screen");
                }
                // Off the screen says more than out of a parent, which is then often the screen too.
                if (!offScreen.count(n.view)) checkParent(n);
                // A minimum of 0 or less turns the tap size check off.
                if (o_.minTapPx > 0) checkSize(n);
            }
            checkOverlaps(shown);
        }
        // The findings are moved out, so a Checker serves for one run.
        return std::move(out_);
    }

private:
    void collect(const tk::View& view, const tk::WindowManager::Window* window, const tk::RectF& clip,
        const tk::RectF& screen, bool inScroller, std::vector<Node>& out) {
        // Leaving here drops the whole subtree, as the children of a view that is not shown are
        // not shown either.
        if (view.visibility() != tk::Visibility::Visible) return;
        Node n;
        n.view = &view;
        n.window = window;
        n.bounds = view.screenBounds();
        n.unscreened = n.bounds.intersect(clip);
        n.visible = n.unscreened.intersect(screen);
        n.inScroller = inScroller;
        // Cut away by a clipping ancestor, nothing of it is there to fault; off the screen, it is.
        if (n.unscreened.isEmpty()) return;
        out.push_back(n);
        auto* group = dynamic_cast<const tk::ViewGroup*>(&view);
        if (group == nullptr) return;
        // A window's root clips to itself, which would hide what lies off the screen inside it.
        const bool root = view.parent() == nullptr;
        // With a clipping group from 0 to 100 across, a child from 90 to 120 keeps 90 to 100 as
        // its unscreened part. A group that does not clip hands its own clip on unchanged.
        const tk::RectF childClip = group->clipChildren() && !root ? clip.intersect(n.bounds) : clip;
        const bool childScrolls = inScroller || scrolls(view);
        for (const auto& child : group->children()) collect(*child, window, childClip, screen, childScrolls, out);
    }

    void add(Kind kind, const Node& n, std::string message) {
        out_.push_back(LayoutFinding{kind, n.view->id(), std::string(LayoutCheck::kindName(kind)) + ": " + std::move(message)});
    }

    void checkText(const Node& n) {
        auto* text = dynamic_cast<const tk::TextView*>(n.view);
        // Without text or without a layout there is nothing to measure.
        if (text == nullptr || text->text().empty() || text->layout() == nullptr) return;
        const tk::TextLayout& layout = *text->layout();
        const auto& pad = text->padding();
        // The room for text is the view's full size less its padding; parts hidden by ancestors or
        // the screen do not count against the text here.
        const float width = n.bounds.width() - pad.left - pad.right;
        const float height = n.bounds.height() - pad.top - pad.bottom;
        const int shownLines = static_cast<int>(layout.lines().size());
        bool ellipsized = false;
        for (const auto& line : layout.lines()) ellipsized = ellipsized || line.ellipsized;
        // Five lines of which two are laid out read "shows 2 of its 5 lines". Missing lines and an
        // ellipsis are told in one finding, and the ellipsis gets its own only when no line is
        // missing.
        if (layout.totalLineCount() > shownLines) {
            add(Kind::TextCut, n, name(n) + " shows " + std::to_string(shownLines) + " of its " +
                std::to_string(layout.totalLineCount()) + " lines" + (ellipsized ? ", ellipsized" : ""));
        } else if (ellipsized) {
            add(Kind::TextCut, n, name(n) + " is ellipsized");
        }
        std::string over;
        // Overflow is judged apart from the cut above, so one view can get both findings; width
        // and height share a single message.
        if (layout.maxLineWidth() > width + o_.slackPx) over = "needs " + px(layout.maxLineWidth()) + " px across, has " + px(width);
        if (layout.height() > height + o_.slackPx) {
            over += (over.empty() ? "needs " : " and ") + px(layout.height()) + " px of height, has " + px(height);
        }
        if (!over.empty()) add(Kind::TextOverflow, n, name(n) + " " + over);
    }

    void checkParent(const Node& n) {
        const tk::ViewGroup* parent = n.view->parent();
        // Only a direct parent that scrolls excuses the view. Deeper inside a scroller, a view is
        // still held to its own parent's bounds.
        if (parent == nullptr || scrolls(*parent)) return;
        // Measured with the full bounds: the cut ones would already fit inside a clipping parent
        // and hide the fault.
        const std::string how = past(n.bounds, parent->screenBounds(), o_.slackPx);
        if (how.empty()) return;
        add(Kind::OutsideParent, n, name(n) + (parent->clipChildren() ? " is cut by its parent, " : " sticks out of its parent, ") +
            how + " of " + ViewFinder::boundsText(parent->screenBounds()));
    }

    void checkSize(const Node& n) {
        // Only a target that can be tapped now counts: clickable, enabled and at least partly on
        // the screen.
        if (!n.view->isClickable() || !n.view->isEnabled() || n.visible.isEmpty()) return;
        // A scrolled row is measured whole: the player scrolls it in before tapping it.
        const tk::RectF b = n.inScroller ? n.bounds : n.visible;
        // The slack is in the view's favour: with a minimum of 48 and a slack of 0.5, a side of
        // 47.5 passes. Both sides must reach the minimum.
        if (b.width() + o_.slackPx >= o_.minTapPx && b.height() + o_.slackPx >= o_.minTapPx) return;
        add(Kind::SmallTarget, n, name(n) + " is " + px(b.width()) + " x " + px(b.height()) + " px, under " + px(o_.minTapPx) +
            " x " + px(o_.minTapPx));
    }

    // Later views are drawn, and hit, above earlier ones. A button lying wholly on a tappable
    // panel is how screens are made; a target that another covers in part, or altogether, is not.
    void checkOverlaps(const std::vector<Node>& shown) {
        std::vector<const Node*> targets;
        for (const Node& n : shown) {
            if (n.view->isClickable() && n.view->isEnabled()) targets.push_back(&n);
        }
        std::set<const tk::View*> told;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const Node& lower = *targets[i];
            for (std::size_t j = i + 1; j < targets.size(); ++j) {
                const Node& upper = *targets[j];
                // A tappable child on its tappable ancestor is normal nesting. The reverse need
                // not be asked, as an ancestor stands earlier in the list than what it contains.
                if (isAncestor(*lower.view, *upper.view)) continue;
                const tk::RectF common = lower.visible.intersect(upper.visible);
                // Neighbours that only touch, or share a strip no wider than the slack, do not
                // count as overlapping.
                if (common.width() <= o_.slackPx || common.height() <= o_.slackPx) continue;
                const bool all = within(lower.visible, upper.visible, o_.slackPx);
                // With the lower target from 0 to 100 both ways, an upper one from 20 to 40 lies
                // wholly on it and is skipped, while one from 80 to 120 is reported for the common
                // 80 to 100. Two equal rectangles lie within each other, so all is true and the
                // lower one is reported as covered.
                if (within(upper.visible, lower.visible, o_.slackPx) && !all) continue;
                if (!told.insert(lower.view).second) break;
                add(Kind::Overlapped, lower, name(lower) + (all ? " is covered altogether by " : " is covered over ") +
                    (all ? "" : ViewFinder::boundsText(common) + " by ") + "tappable " + name(upper));
                // One finding per covered target is enough: the first upper view that counts ends
                // the search.
                break;
            }
        }
    }

    const tk::WindowManager& wm_;
    LayoutCheck::Options o_;
    std::vector<LayoutFinding> out_;
};

}  // namespace

// These words open every finding's message, put there by add(). The switch has no default, so a
// compiler can warn when a new kind lacks its text; the return after it answers for a value
// outside the enumerators.
const char* LayoutCheck::kindName(LayoutFinding::Kind kind) {
    switch (kind) {
        case Kind::TextCut:
            return "text cut";
        case Kind::TextOverflow:
            return "text overflows";
        case Kind::OffScreen:
            return "off screen";
        case Kind::OutsideParent:
            return "outside its parent";
        case Kind::Overlapped:
            return "overlapped";
        case Kind::SmallTarget:
            return "small tap target";
    }
    return "layout";
}

std::vector<LayoutFinding> LayoutCheck::run(const tk::WindowManager& windows, const Options& options) {
    return Checker(windows, options).run();
}

}  // namespace sim
