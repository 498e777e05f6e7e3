// Layout as data: each case is a tree of containers and leaves with their params, and the frame
// (device pixels, in the parent's coordinates) every checked node must receive.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/FrameLayout.h"
#include "toolkit/LinearLayout.h"
#include "toolkit/RelativeLayout.h"
#include "toolkit/TextView.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/ToolkitTestContext.h"

namespace tk {
namespace {
// This file's node ids (A, B, ...) and cases, apart from the test files compiled in one with it.
namespace layout_test {

namespace R = RelativeRule;

// A Leaf is built as a plain View; the other kinds become the container they name.
enum class NodeKind { Leaf, Relative, Linear, Frame };

// A plain description of one view, copied freely so that a case can be derived from another by
// changing a few fields.
struct Node {
    NodeKind kind = NodeKind::Leaf;
    int id = NO_ID;
    // Handed over when the node is added to its parent. A root has no parent, so its params have
    // no effect.
    LayoutParams params;
    Insets padding;
    int orientation = LinearLayout::HORIZONTAL;
    int gravity = -1;  // container gravity; -1 leaves the default
    // Only a positive value is passed on; otherwise the layout keeps its own weight sum.
    float weightSum = -1;
    Visibility visibility = Visibility::Visible;
    std::vector<Node> children;
    // Left empty, the node's own frame is not checked, but its children still are.
    std::optional<RectF> expect;
};

// The two specs are what the root is measured with. It is then laid out at the origin with the
// size it measured.
struct Case {
    std::string name;
    Node root;
    MeasureSpec width;
    MeasureSpec height;
};

// Sizes for children of a relative layout. Each rule is a verb with either a sibling's id or ON
// for rules about the parent.
LayoutParams size(float w, float h, std::initializer_list<std::pair<int, int>> rules = {}, Insets margins = {}) {
    LayoutParams lp(w, h);
    for (auto [verb, anchor] : rules) lp.addRule(verb, anchor);
    lp.margins = margins;
    return lp;
}

// A gravity of -1 means the child states none and follows its container.
LayoutParams linear(float w, float h, float weight = 0, int gravity = -1, Insets margins = {}) {
    LayoutParams lp(w, h, LayoutParams::Kind::Linear);
    lp.weight = weight;
    lp.gravity = gravity;
    lp.margins = margins;
    return lp;
}

LayoutParams framed(float w, float h, int gravity, Insets margins = {}) {
    LayoutParams lp(w, h, LayoutParams::Kind::Frame);
    lp.gravity = gravity;
    lp.margins = margins;
    return lp;
}

// Pass nullopt as the expected frame for a node whose position is of no interest.
Node leaf(int id, LayoutParams lp, std::optional<RectF> expect) {
    Node n;
    n.id = id;
    n.params = lp;
    n.expect = expect;
    return n;
}

// Leaves the params at their defaults, which suits a root; a nested container has to have them set
// afterwards.
Node container(NodeKind kind, Insets padding, std::vector<Node> children) {
    Node n;
    n.kind = kind;
    n.padding = padding;
    n.children = std::move(children);
    return n;
}

/// A container without children: unlike a plain view it wraps to nothing.
Node emptyRelative(LayoutParams lp, RectF expect) {
    Node n = container(NodeKind::Relative, {}, {});
    n.params = lp;
    n.expect = expect;
    return n;
}

// Works on its own copy. The node stays in the tree, so sibling indices are unchanged and rules
// can still name it, but it has no frame to check.
Node gone(Node n) {
    n.visibility = Visibility::Gone;
    n.expect.reset();
    return n;
}

// Builds the view for a node and, recursively, its children, which are added in the order listed.
// The frame check relies on that order to pair nodes with views.
ViewPtr build(const Node& node, Context& context) {
    ViewPtr view;
    switch (node.kind) {
        case NodeKind::Leaf: view = std::make_shared<View>(context); break;
        case NodeKind::Relative: {
            auto rl = std::make_shared<RelativeLayout>(context);
            // Zero is a real gravity here, so the test is for negative values, which leave the
            // default.
            if (node.gravity >= 0) rl->setGravity(node.gravity);
            view = rl;
            break;
        }
        case NodeKind::Linear: {
            auto ll = std::make_shared<LinearLayout>(context, node.orientation);
            if (node.gravity >= 0) ll->setGravity(node.gravity);
            if (node.weightSum > 0) ll->setWeightSum(node.weightSum);
            view = ll;
            break;
        }
        case NodeKind::Frame: view = std::make_shared<FrameLayout>(context); break;
    }
    // Relative rules find their anchors by this id, so it has to be set before the first measure.
    view->setId(node.id);
    view->setPadding(node.padding.left, node.padding.top, node.padding.right, node.padding.bottom);
    view->setVisibility(node.visibility);
    // The cast gives null for a plain view, so children listed under a leaf would be ignored.
    if (auto* group = dynamic_cast<ViewGroup*>(view.get())) {
        for (const Node& child : node.children) group->addView(build(child, context), child.params);
    }
    return view;
}

// Walks the description and the built tree side by side. The path, such as root/2(id 3), tells
// which node a failure belongs to.
void expectFrames(const Node& node, const View& view, const std::string& path) {
    if (node.expect) {
        SCOPED_TRACE(path);
        // Compares with a tolerance of a few float steps, since scaled cases have fractional
        // edges.
        EXPECT_FLOAT_EQ(view.left(), node.expect->left);
        EXPECT_FLOAT_EQ(view.top(), node.expect->top);
        EXPECT_FLOAT_EQ(view.right(), node.expect->right);
        EXPECT_FLOAT_EQ(view.bottom(), node.expect->bottom);
    }
    if (const auto* group = dynamic_cast<const ViewGroup*>(&view)) {
        for (std::size_t i = 0; i < node.children.size(); ++i) {
            const Node& child = node.children[i];
            // The index fits both trees because every child, gone ones included, was added in this
            // order.
            expectFrames(child, *group->childAt(static_cast<int>(i)),
                path + "/" + std::to_string(i) + "(id " + std::to_string(child.id) + ")");
        }
    }
}

void runCase(const Case& c, Context& context) {
    SCOPED_TRACE(c.name);
    ViewPtr root = build(c.root, context);
    root->measure(c.width, c.height);
    // The measured size becomes the root's frame, so measuring has to come first.
    root->layout(0, 0, root->measuredWidth(), root->measuredHeight());
    expectFrames(c.root, *root, "root");
}

// Ids for the relative cases. No node carries MISSING, so a rule that names it never finds an
// anchor.
constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8, MISSING = 99;

std::vector<Case> relativeCases() {
    std::vector<Case> cases;
    const Insets pad10{10, 10, 10, 10};
    // Takes the tree before the name so that the description can follow a long list of children.
    const auto exact400x300 = [](Node root, std::string name) {
        return Case{std::move(name), std::move(root), MeasureSpec::exactly(400), MeasureSpec::exactly(300)};
    };

    // The content box is 10 to 390 by 10 to 290. B starts at A's right edge plus both margins, 115
    // + 5 + 8 = 128. C is centred at (400 - 50) / 2 = 175, and its margins do not count. E's
    // margin of -10 pushes it out to 400. F stretches between its anchors, 120 to 340, while G,
    // asking for 300, is cut at 390.
    cases.push_back(exact400x300(container(NodeKind::Relative, pad10, {
        leaf(A, size(100, 50, {{R::ALIGN_PARENT_LEFT, R::ON}, {R::ALIGN_PARENT_TOP, R::ON}}, {5, 5, 5, 5}),
            RectF{15, 15, 115, 65}),
        leaf(B, size(80, 40, {{R::RIGHT_OF, A}, {R::ALIGN_TOP, A}}, {8, 0, 0, 0}), RectF{128, 15, 208, 55}),
        leaf(C, size(50, 50, {{R::CENTER_IN_PARENT, R::ON}}, {20, 20, 20, 20}), RectF{175, 125, 225, 175}),
        leaf(D, size(MATCH_PARENT, 30, {{R::BELOW, A}}, {0, 4, 0, 0}), RectF{10, 74, 390, 104}),
        leaf(E, size(60, 20, {{R::ALIGN_PARENT_RIGHT, R::ON}, {R::ALIGN_PARENT_BOTTOM, R::ON}}, {0, 0, -10, 0}),
            RectF{340, 270, 400, 290}),
        leaf(F, size(WRAP_CONTENT, 20, {{R::RIGHT_OF, A}, {R::LEFT_OF, E}}), RectF{120, 10, 340, 30}),
        leaf(G, size(300, 20, {{R::RIGHT_OF, A}}), RectF{120, 10, 390, 30}),
        leaf(H, size(50, 20, {{R::BELOW, MISSING}}), RectF{10, 10, 60, 30}),
    }), "worked example: rules, margins, centring, stretch, shrink, missing anchor"));

    auto withParent = [](LayoutParams lp) {
        lp.alignWithParentIfMissing = true;
        return lp;
    };
    // ABOVE falls back to the bottom edge, so child 2 ends at 290, and LEFT_OF to the right edge,
    // so child 3 ends at 390. Child 4 has the same rule without the flag and stays at the left.
    cases.push_back(exact400x300(container(NodeKind::Relative, pad10, {
        leaf(1, withParent(size(50, 20, {{R::BELOW, MISSING}})), RectF{10, 10, 60, 30}),
        leaf(2, withParent(size(50, 20, {{R::ABOVE, MISSING}})), RectF{10, 270, 60, 290}),
        leaf(3, withParent(size(50, 20, {{R::LEFT_OF, MISSING}})), RectF{340, 10, 390, 30}),
        leaf(4, size(50, 20, {{R::LEFT_OF, MISSING}}), RectF{10, 10, 60, 30}),
    }), "a missing anchor falls back to the parent edge only with alignWithParentIfMissing"));

    // C goes below A in place of the gone B: 50 + 6 + 2 = 58, with B's own margin of 100 left out.
    // D has no anchor to pass on, so E starts at the top with just its margin of 2.
    cases.push_back(exact400x300(container(NodeKind::Relative, {}, {
        leaf(A, size(100, 50, {}, {0, 0, 0, 6}), RectF{0, 0, 100, 50}),
        gone(leaf(B, size(100, 40, {{R::BELOW, A}}, {0, 0, 0, 100}), std::nullopt)),
        leaf(C, size(100, 30, {{R::BELOW, B}}, {0, 2, 0, 0}), RectF{0, 58, 100, 88}),
        gone(leaf(D, size(100, 40, {}), std::nullopt)),
        leaf(E, size(100, 30, {{R::BELOW, D}}, {0, 2, 0, 0}), RectF{0, 2, 100, 32}),
    }), "a GONE anchor hands the rule on to its own anchor, else the rule is missing"));

    // A comes first in the list but needs B's frame. With B at 300 to 400, A ends at 300 and
    // starts at 250; placing the children in list order would leave B's edges unknown.
    cases.push_back(exact400x300(container(NodeKind::Relative, {}, {
        leaf(A, size(50, 20, {{R::LEFT_OF, B}, {R::ALIGN_BOTTOM, B}}), RectF{250, 280, 300, 300}),
        leaf(B, size(100, 20, {{R::ALIGN_PARENT_RIGHT, R::ON}, {R::ALIGN_PARENT_BOTTOM, R::ON}}),
            RectF{300, 280, 400, 300}),
    }), "a child may refer to a later sibling: rules run in dependency order"));

    // Both parent edges override A's width of 100: 0 + 7 to 400 - 3. B's left edge is 397 + 3 + 10
    // = 410, beyond its right edge at 400, so it collapses to no width at 410. Of C's three rules
    // for the left edge, the parent's is the one kept.
    cases.push_back(exact400x300(container(NodeKind::Relative, {}, {
        leaf(A, size(100, 20, {{R::ALIGN_PARENT_LEFT, R::ON}, {R::ALIGN_PARENT_RIGHT, R::ON}},
                        {7, 0, 3, 0}), RectF{7, 0, 397, 20}),
        leaf(B, size(100, 20, {{R::ALIGN_PARENT_RIGHT, R::ON}, {R::RIGHT_OF, A}}, {10, 0, 0, 0}),
            RectF{410, 0, 410, 20}),
        leaf(C, size(50, 20, {{R::RIGHT_OF, A}, {R::ALIGN_LEFT, A}, {R::ALIGN_PARENT_LEFT, R::ON}}),
            RectF{0, 0, 50, 20}),
    }), "later rules overwrite an edge; crossed edges give zero width at the left edge"));

    // The width wraps to A's 200, so B moves to (200 - 50) / 2 = 75 instead of being centred in
    // the 400 on offer. Vertically it sits at (300 - 50) / 2 = 125, without regard to the padding.
    // C ends at 300 - 4 = 296; its bottom margin of 10 is not subtracted in this second placement.
    cases.push_back(Case{"wrap content: centred and bottom-aligned children are placed again", container(
        NodeKind::Relative, {0, 0, 0, 4}, {
            leaf(A, size(200, 80), RectF{0, 0, 200, 80}),
            leaf(B, size(50, 50, {{R::CENTER_IN_PARENT, R::ON}}, {9, 9, 9, 9}), RectF{75, 125, 125, 175}),
            leaf(C, size(40, 40, {{R::ALIGN_PARENT_BOTTOM, R::ON}}, {0, 0, 0, 10}), RectF{0, 256, 40, 296}),
        }), MeasureSpec::atMost(400), MeasureSpec::atMost(300)});

    // B keeps its place against the offered width, 400 - 60 = 340, although A alone would need
    // only 200.
    cases.push_back(Case{"wrap content without bottom rules keeps the children where they were", container(
        NodeKind::Relative, {}, {
            leaf(A, size(200, 80), RectF{0, 0, 200, 80}),
            leaf(B, size(60, 20, {{R::ALIGN_PARENT_RIGHT, R::ON}}), RectF{340, 0, 400, 20}),
        }), MeasureSpec::atMost(400), MeasureSpec::atMost(300)});

    // The activities panel: a 935 x 574 design panel scaled by 1.6875 centred on a 1920 x 1080
    // screen, its title bar, and the close button hung over the bar's corner by negative margins.
    const float k = 1.6875f;
    // A starts at 4 * 1.6875 = 6.75. B takes A's left edge minus 15 * 1.6875 = 25.3125, which
    // gives -18.5625, so its frame begins outside the panel and must not be clipped or moved back
    // in.
    Node panel = container(NodeKind::Relative, {}, {
        leaf(A, size(926 * k, 70 * k, {{R::ALIGN_PARENT_TOP, R::ON}}, {4 * k, 0, 0, 0}),
            RectF{6.75f, 0, 6.75f + 1562.625f, 118.125f}),
        leaf(B, size(76 * k, 76 * k, {{R::ALIGN_LEFT, A}, {R::ALIGN_TOP, A}}, {-15 * k, -5 * k, 0, 0}),
            RectF{-18.5625f, -8.4375f, -18.5625f + 128.25f, -8.4375f + 128.25f}),
    });
    panel.id = 10;
    // Scaled, the panel is 1577.8125 x 968.625. Centring leaves (1920 - 1577.8125) / 2 = 171.09375
    // at the left and (1080 - 968.625) / 2 = 55.6875 at the top.
    panel.params = size(935 * k, 574 * k, {{R::CENTER_IN_PARENT, R::ON}});
    panel.expect = RectF{171.09375f, 55.6875f, 171.09375f + 1577.8125f, 55.6875f + 968.625f};
    cases.push_back(Case{"scaled panel centred on the screen, close button over the bar's corner",
        container(NodeKind::Relative, {}, {panel}), MeasureSpec::exactly(1920), MeasureSpec::exactly(1080)});
    return cases;
}

// These cases are also run with the axes exchanged, so each one has to hold as a row and as a
// column.
std::vector<Case> linearCases() {
    std::vector<Case> cases;
    // The first child and its margins reach from 10 to 70, which leaves 290 - 70 = 220. Weight 2
    // of 3 gives 146.67, cut to 146, and the last child gets the other 74.
    Node column = container(NodeKind::Linear, {10, 10, 10, 10}, {
        leaf(1, linear(MATCH_PARENT, 50, 0, -1, {0, 5, 0, 5}), RectF{10, 15, 190, 65}),
        leaf(2, linear(MATCH_PARENT, 0, 2), RectF{10, 70, 190, 216}),
        leaf(3, linear(MATCH_PARENT, 0, 1), RectF{10, 216, 190, 290}),
    });
    column.orientation = LinearLayout::VERTICAL;
    cases.push_back(Case{"worked example: weights share the left-over height", column,
        MeasureSpec::exactly(200), MeasureSpec::exactly(300)});

    // Centring gives (100 - 40) / 2 = 30, and the top margin is then added in full: 40, not 35.
    cases.push_back(Case{"row: child gravity centre vertical with a top margin",
        container(NodeKind::Linear, {}, {
            leaf(1, linear(30, 40, 0, Gravity::CENTER_VERTICAL, {0, 10, 0, 0}), RectF{0, 40, 30, 80}),
        }), MeasureSpec::exactly(300), MeasureSpec::exactly(100)});

    // Each share of 100 / 3 is cut to 33; the last child gets 34, so the row ends exactly at 100.
    Node thirds = container(NodeKind::Linear, {}, {
        leaf(1, linear(0, MATCH_PARENT, 1), RectF{0, 0, 33, 10}),
        leaf(2, linear(0, MATCH_PARENT, 1), RectF{33, 0, 66, 10}),
        leaf(3, linear(0, MATCH_PARENT, 1), RectF{66, 0, 100, 10}),
    });
    cases.push_back(Case{"shares are truncated and the last weighted child takes the remainder", thirds,
        MeasureSpec::exactly(100), MeasureSpec::exactly(10)});
    // Reuses the three children, but each now gets 100 * 1 / 4 = 25. The last takes no remainder
    // here, so 75 to 100 stays empty.
    Node quarters = thirds;
    quarters.weightSum = 4;
    quarters.children[0].expect = RectF{0, 0, 25, 10};
    quarters.children[1].expect = RectF{25, 0, 50, 10};
    quarters.children[2].expect = RectF{50, 0, 75, 10};
    cases.push_back(Case{"a weight sum larger than the weights leaves space unused", quarters,
        MeasureSpec::exactly(100), MeasureSpec::exactly(10)});

    // The second child asks for the full height and is offered 300 - 100 = 200. The third has a
    // fixed height of 50 and keeps it, even though it runs past the column's end at 300.
    Node used = container(NodeKind::Linear, {}, {
        leaf(1, linear(MATCH_PARENT, 100), RectF{0, 0, 200, 100}),
        leaf(2, linear(MATCH_PARENT, MATCH_PARENT), RectF{0, 100, 200, 300}),
        leaf(3, linear(MATCH_PARENT, 50), RectF{0, 300, 200, 350}),
    });
    used.orientation = LinearLayout::VERTICAL;
    cases.push_back(Case{"space used shrinks what later children are offered", used,
        MeasureSpec::exactly(200), MeasureSpec::exactly(300)});
    // Behind a weighted child the third is offered the full 300 again and takes it. With the first
    // child's 100 the column is already over its 300, so the weighted child shrinks to nothing at
    // y = 100.
    Node afterWeight = used;
    afterWeight.children[1].params.weight = 1;
    afterWeight.children[2].params.height = MATCH_PARENT;
    afterWeight.children[1].expect = RectF{0, 100, 200, 100};
    afterWeight.children[2].expect = RectF{0, 100, 200, 400};
    cases.push_back(Case{"space used stops counting at the first weighted child", afterWeight,
        MeasureSpec::exactly(200), MeasureSpec::exactly(300)});

    // The three visible children are 60 high together, so the block starts at 280 - 60 = 220; the
    // gone child's 500 does not count. The first is centred at (200 - 50) / 2 = 75. The third has
    // TOP, which names no horizontal side, yet it still replaces the container's centring and puts
    // the child at the left margin, 3.
    Node aligned = container(NodeKind::Linear, {0, 0, 0, 0}, {
        leaf(1, linear(50, 20), RectF{75, 220, 125, 240}),
        leaf(2, linear(50, 20, 0, Gravity::RIGHT, {0, 0, 5, 0}), RectF{145, 240, 195, 260}),
        leaf(3, linear(50, 20, 0, Gravity::TOP, {3, 0, 0, 0}), RectF{3, 260, 53, 280}),
        gone(leaf(4, linear(50, 500), std::nullopt)),
    });
    aligned.orientation = LinearLayout::VERTICAL;
    aligned.gravity = Gravity::BOTTOM | Gravity::CENTER_HORIZONTAL;
    cases.push_back(Case{"container gravity moves the block; a child gravity replaces its cross part", aligned,
        MeasureSpec::exactly(200), MeasureSpec::exactly(280)});

    // The fixed child sets the width: 120 + 4 + 6 = 130. The second child then fills the 120
    // inside the padding less its margins, 5 to 123, and does not widen the column to the 400
    // allowed.
    Node wrapColumn = container(NodeKind::Linear, {4, 0, 6, 0}, {
        leaf(1, linear(120, 20), RectF{4, 0, 124, 20}),
        leaf(2, linear(MATCH_PARENT, 2, 0, -1, {1, 0, 1, 0}), RectF{5, 20, 123, 22}),
    });
    wrapColumn.orientation = LinearLayout::VERTICAL;
    wrapColumn.expect = RectF{0, 0, 130, 22};
    cases.push_back(Case{"a wrapping column is as wide as its widest child; fill-width children follow",
        wrapColumn, MeasureSpec::atMost(400), MeasureSpec::atMost(400)});
    return cases;
}

// The cases for frame layouts, and for plain views that are asked to wrap.
std::vector<Case> frameAndPlainCases() {
    std::vector<Case> cases;
    // Child 1 is centred in the 280 wide content box at 10 + 90 = 100 and then shifted by its
    // whole left margin to 120. Child 2 ends 5 inside the box's corner at (290, 190). Child 3
    // names no vertical side and goes to the top.
    cases.push_back(Case{"frame: child gravity and margins", container(NodeKind::Frame, {10, 10, 10, 10}, {
        leaf(1, framed(100, 50, Gravity::CENTER, {20, 0, 0, 0}), RectF{120, 75, 220, 125}),
        leaf(2, framed(40, 40, Gravity::BOTTOM | Gravity::RIGHT, {0, 0, 5, 5}), RectF{245, 145, 285, 185}),
        leaf(3, framed(40, 40, Gravity::RIGHT), RectF{250, 10, 290, 50}),
    }), MeasureSpec::exactly(300), MeasureSpec::exactly(200)});

    // The space offered is 300 x 200 less 10 on every side, hence 280 x 180.
    Node wrapping = container(NodeKind::Frame, {10, 10, 10, 10}, {
        leaf(1, framed(WRAP_CONTENT, WRAP_CONTENT, -1), RectF{10, 10, 290, 190}),
    });
    cases.push_back(Case{"a plain view asked to wrap fills the space it is offered", wrapping,
        MeasureSpec::exactly(300), MeasureSpec::exactly(200)});
    Node relativeWrap = container(NodeKind::Relative, {}, {leaf(1, size(WRAP_CONTENT, WRAP_CONTENT), RectF{0, 0, 300, 200})});
    cases.push_back(Case{"a plain view wraps to the whole relative container too", relativeWrap,
        MeasureSpec::exactly(300), MeasureSpec::exactly(200)});

    // The fill-parent children have to be empty containers: a plain view would claim the whole 300
    // x 200 and the frame would no longer wrap to 80 x 30. The last child checks that margins come
    // off the final width, 80 - 5 - 5 = 70.
    Node twoMatch = container(NodeKind::Frame, {}, {
        leaf(1, framed(80, 30, -1), RectF{0, 0, 80, 30}),
        emptyRelative(framed(MATCH_PARENT, MATCH_PARENT, -1), RectF{0, 0, 80, 30}),
        emptyRelative(framed(MATCH_PARENT, 10, -1, {5, 0, 5, 0}), RectF{5, 0, 75, 10}),
    });
    twoMatch.expect = RectF{0, 0, 80, 30};
    cases.push_back(Case{"a wrapping frame re-measures its fill-parent children at its final size", twoMatch,
        MeasureSpec::atMost(300), MeasureSpec::atMost(200)});
    return cases;
}

/// The same case with x and y exchanged: rows become columns, widths heights, left margins top
/// ones, horizontal gravity vertical. Leaves have no baseline, so a linear layout must give every
/// box exchanged too.
int transposedGravity(int gravity) {
    // The -1 for no gravity has to pass unchanged, since masking it would turn it into real flags.
    if (gravity < 0) return gravity;
    const int horizontal = gravity & Gravity::HORIZONTAL_GRAVITY_MASK;
    const int vertical = gravity & Gravity::VERTICAL_GRAVITY_MASK;
    // Relies on the vertical flags being the horizontal ones moved up by four bits. Bits outside
    // the two masks are dropped.
    return (horizontal << 4) | (vertical >> 4);
}

// Exchanges left with top and right with bottom, so a top margin of 10, {0, 10, 0, 0}, becomes a
// left one, {10, 0, 0, 0}.
Insets transposed(Insets i) { return {i.top, i.left, i.bottom, i.right}; }

// Returns a changed copy. Weights and weight sum stay as they are, because they belong to the main
// axis, which turns with the orientation. Relative rules are not exchanged, so this suits trees of
// linear layouts.
Node transposed(const Node& node) {
    Node t = node;
    // The MATCH_PARENT and WRAP_CONTENT markers move to the other axis together with plain sizes.
    std::swap(t.params.width, t.params.height);
    t.params.margins = transposed(node.params.margins);
    t.params.gravity = transposedGravity(node.params.gravity);
    t.padding = transposed(node.padding);
    t.gravity = transposedGravity(node.gravity);
    if (node.kind == NodeKind::Linear) {
        t.orientation = node.orientation == LinearLayout::VERTICAL ? LinearLayout::HORIZONTAL : LinearLayout::VERTICAL;
    }
    if (node.expect) t.expect = RectF{node.expect->top, node.expect->left, node.expect->bottom, node.expect->right};
    // The children were copied with the node and are still in the old orientation, so each is
    // replaced in place.
    for (Node& child : t.children) child = transposed(child);
    return t;
}

class LayoutTable : public ::testing::Test {
protected:
    test::ToolkitTestContext env;
};

TEST_F(LayoutTable, relative_layout_places_children_by_rules) {
    for (const Case& c : relativeCases()) runCase(c, env.context);
}

TEST_F(LayoutTable, linear_layout_places_children_in_order_and_shares_weights) {
    for (const Case& c : linearCases()) runCase(c, env.context);
}

TEST_F(LayoutTable, linear_layout_rows_and_columns_follow_one_rule) {
    for (const Case& c : linearCases()) {
        SCOPED_TRACE("axes exchanged");
        // The specs are exchanged as well. The row of thirds, 100 x 10, becomes a column of 10 x
        // 100 whose last child is expected at {0, 66, 10, 100}.
        runCase(Case{c.name, transposed(c.root), c.height, c.width}, env.context);
    }
}

TEST_F(LayoutTable, frame_and_plain_views_follow_the_generic_rules) {
    for (const Case& c : frameAndPlainCases()) runCase(c, env.context);
}

TEST_F(LayoutTable, circular_rules_are_reported_as_an_error) {
    // A needs B's left edge while B needs A's right edge, so no order of placement works.
    Node root = container(NodeKind::Relative, {}, {
        leaf(A, size(10, 10, {{R::LEFT_OF, B}}), std::nullopt),
        leaf(B, size(10, 10, {{R::ALIGN_RIGHT, A}}), std::nullopt),
    });
    // Built outside the try block because adding the children is not expected to fail; the cycle
    // is found when measuring.
    ViewPtr view = build(root, env.context);
    try {
        view->measure(MeasureSpec::exactly(100), MeasureSpec::exactly(100));
        // Reached only if measuring returns normally, so a cycle that goes unnoticed fails the
        // test.
        FAIL() << "expected an error";
    } catch (const ToolkitError& e) {
        // Checks a part of the message, so its wording around that part may change.
        EXPECT_NE(std::string(e.what()).find("circular dependencies"), std::string::npos) << e.what();
    }
}

TEST_F(LayoutTable, rules_naming_the_child_itself_or_unknown_ids_create_no_cycle) {
    // Both rules are dropped, the one naming A itself and the one without an anchor, which leaves
    // the child at the origin.
    Node root = container(NodeKind::Relative, {}, {
        leaf(A, size(10, 10, {{R::LEFT_OF, A}, {R::BELOW, MISSING}}), RectF{0, 0, 10, 10}),
    });
    runCase(Case{"self", root, MeasureSpec::exactly(100), MeasureSpec::exactly(100)}, env.context);
}

TEST_F(LayoutTable, default_params_depend_on_the_container) {
    RelativeLayout relative(env.context);
    LinearLayout row(env.context, LinearLayout::HORIZONTAL);
    LinearLayout column(env.context, LinearLayout::VERTICAL);
    FrameLayout frame(env.context);
    // Nothing is measured here: the rows compare the size markers in the params. Only the column
    // and the frame fill their parent's width by default.
    struct Row {
        const char* name;
        LayoutParams params;
        float width;
        float height;
    } rows[] = {
        {"relative", relative.generateDefaultLayoutParams(), WRAP_CONTENT, WRAP_CONTENT},
        {"row", row.generateDefaultLayoutParams(), WRAP_CONTENT, WRAP_CONTENT},
        {"column", column.generateDefaultLayoutParams(), MATCH_PARENT, WRAP_CONTENT},
        {"frame", frame.generateDefaultLayoutParams(), MATCH_PARENT, MATCH_PARENT},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.params.width, r.width);
        EXPECT_EQ(r.params.height, r.height);
    }
}

TEST_F(LayoutTable, containers_and_text_fill_in_a_gravity_missing_an_axis_alike) {
    RelativeLayout relative(env.context);
    // This local hides the helper function of the same name for the rest of the test.
    LinearLayout linear(env.context);
    TextView text(env.context);
    // Each pair is the gravity given and the gravity read back. An axis without a value becomes
    // LEFT or TOP, and an axis that has one is untouched, so BOTTOM turns into BOTTOM and LEFT.
    const std::pair<int, int> cases[] = {
        {Gravity::NO_GRAVITY, Gravity::TOP | Gravity::LEFT},
        {Gravity::CENTER_HORIZONTAL, Gravity::CENTER_HORIZONTAL | Gravity::TOP},
        {Gravity::BOTTOM, Gravity::BOTTOM | Gravity::LEFT},
        {Gravity::RIGHT | Gravity::CENTER_VERTICAL, Gravity::RIGHT | Gravity::CENTER_VERTICAL},
        {Gravity::CENTER, Gravity::CENTER},
        {Gravity::FILL_VERTICAL, Gravity::FILL_VERTICAL | Gravity::LEFT},
    };
    for (auto [given, kept] : cases) {
        // Prints the gravity as a number, the only clue to which pair failed.
        SCOPED_TRACE(given);
        relative.setGravity(given);
        linear.setGravity(given);
        text.setGravity(given);
        EXPECT_EQ(relative.gravity(), kept);
        EXPECT_EQ(linear.gravity(), kept);
        EXPECT_EQ(text.gravity(), kept);
    }
}

TEST_F(LayoutTable, params_made_for_another_container_keep_only_sizes_and_margins) {
    // Had BOTTOM been kept, the child would sit at 60 to 100 in the 100 high row. It is expected
    // at the top, with its left margin of 2 still applied.
    Node root = container(NodeKind::Linear, {}, {
        leaf(1, framed(40, 40, Gravity::BOTTOM, {2, 0, 0, 0}), RectF{2, 0, 42, 40}),
    });
    runCase(Case{"frame params in a row", root, MeasureSpec::exactly(100), MeasureSpec::exactly(100)}, env.context);
}

}  // namespace layout_test
}  // namespace
}  // namespace tk
