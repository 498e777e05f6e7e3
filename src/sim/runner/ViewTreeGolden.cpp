/*
 * Captures the windows' view trees in design pixels and compares two such trees, putting their
 * differences into sentences. Both trees are first flattened into lists of entries whose keys
 * depend on a view's place in the tree, not its position or looks, and views with equal keys are
 * taken for the same view. Going through the golden's entries finds the vanished and changed
 * views, going through the actual ones finds the new. Positions are judged relative to the parent,
 * and a subtree that came or went is told in one line, so one cause does not flood the result.
 */
#include "sim/runner/ViewTreeGolden.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "module/scaling/DesignSizes.h"
#include "sim/Transcript.h"
#include "sim/runner/ViewIdNames.h"
#include "sim/runner/WindowKindName.h"
#include "sim/runner/ViewTreeDump.h"
#include "toolkit/ImageView.h"
#include "toolkit/ListView.h"
#include "toolkit/TextView.h"
#include "toolkit/ViewGroup.h"

namespace sim {

namespace {

// Design pixels to one decimal: finer than any tolerance worth giving, coarse enough that the
// file reads.
Json design(double devicePx, double scale) {
    // A length of 100 device pixels at scale 1.5 is 66.666..., written as 66.7. The test for 0
    // turns negative zero into plain 0, so a tiny negative offset reads the same as none.
    const double r = std::round(devicePx / scale * 10.0) / 10.0;
    return numberToJson(r == 0 ? 0.0 : r);
}

// The origin is taken off in device pixels before scaling and is handed down unchanged, so a
// child's bounds count from the same origin as its parent's, not from the parent.
Json captureNode(const tk::View& view, double scale, float originX, float originY, std::optional<int> row) {
    Json out = Json::object();
    out["type"] = view.typeName();
    if (view.id() != tk::NO_ID) {
        out["id"] = view.id();
        if (std::string name = ViewIdNames::nameOf(view.id()); !name.empty()) out["name"] = name;
    }
    if (row) out["row"] = *row;
    const tk::RectF b = view.screenBounds();
    out["bounds"] = Json::array({design(b.left - originX, scale), design(b.top - originY, scale),
        design(b.width(), scale), design(b.height(), scale)});
    out["visibility"] = tk::visibilityName(view.visibility());
    if (auto* text = dynamic_cast<const tk::TextView*>(&view)) out["text"] = text->text();
    if (auto* image = dynamic_cast<const tk::ImageView*>(&view); image && image->drawable()) {
        out["image"] = image->drawable()->source();
    }
    if (view.background()) out["background"] = view.background()->source();
    if (auto* group = dynamic_cast<const tk::ViewGroup*>(&view)) {
        auto* list = dynamic_cast<const tk::ListView*>(&view);
        Json children = Json::array();
        const auto& kids = group->children();
        for (std::size_t i = 0; i < kids.size(); ++i) {
            std::optional<int> childRow;
            // Numbered by position in the list's data, so a list scrolled to row 5 calls its first
            // child row 5 and not row 0.
            if (list) childRow = list->firstVisiblePosition() + static_cast<int>(i);
            children.push_back(captureNode(*kids[i], scale, originX, originY, childRow));
        }
        // Left out when empty; flattening reads a missing list as no children.
        if (!children.empty()) out["children"] = std::move(children);
    }
    return out;
}

// One view of a tree, flattened: `key` names it the same in both trees as long as it keeps its
// place (window, then each ancestor by id, or by type and rank among like siblings, rows by number).
struct Entry {
    // Below the window's part, "/#12/row 3/TextView~1" is the second TextView without an id in row
    // 3 of view #12.
    std::string key;
    std::string parentKey;
    // Borrowed from the tree being compared, which has to outlive the entry.
    const Json* node = nullptr;
    double x = 0, y = 0, w = 0, h = 0;
    std::string label;  // "view #8 activitiesPanelItemContentId in row 3 of #12", for messages
    std::size_t descendants = 0;
};

struct Flat {
    std::vector<Entry> entries;
    std::map<std::string, std::size_t> byKey;
};

// Callers rely on this throwing: they go on to read the value right after the call without a check
// of their own.
void fail(const std::string& where, const std::string& what) { throw std::invalid_argument(where + ": " + what); }

double number(const Json& j, const std::string& where) {
    if (!j.is_number()) fail(where, "expected a number");
    const double v = j.get<double>();
    // A NaN would fail each comparison with the tolerance and so hide a difference.
    if (!std::isfinite(v)) fail(where, "expected a finite number");
    return v;
}

std::string stringOr(const Json& node, const char* key) {
    auto it = node.find(key);
    // A missing member and one of another type both read as empty, so an absent text equals an
    // empty one in the comparison.
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The row number goes before the id because rows may share one id, and the type is left for views
// with neither.
std::string segmentBase(const Json& node) {
    if (auto row = node.find("row"); row != node.end() && row->is_number_integer()) {
        return "row " + std::to_string(row->get<long long>());
    }
    if (auto id = node.find("id"); id != node.end() && id->is_number_integer()) return "#" + std::to_string(id->get<long long>());
    return stringOr(node, "type");
}

std::string article(const std::string& word) {
    return (!word.empty() && std::string("AEIOUaeiou").find(word[0]) != std::string::npos ? "an " : "a ") + word;
}

std::string labelOf(const Json& node, const std::string& rowContext, const std::string& nearestId) {
    std::string out;
    if (auto id = node.find("id"); id != node.end() && id->is_number_integer()) {
        out = "view #" + std::to_string(id->get<long long>());
        if (std::string name = stringOr(node, "name"); !name.empty()) out += " " + name;
    } else {
        out = article(stringOr(node, "type"));
        // A view without an id is hard to place by its type alone, so the nearest id above it is
        // added, unless the row already names the place.
        if (rowContext.empty() && !nearestId.empty()) out += " in " + nearestId;
    }
    return out + rowContext;
}

// Nesting is bounded by the file reader's depth limit; the count of views by the file's size.
std::size_t flatten(const Json& node, const std::string& key, const std::string& parentKey, const std::string& where,
    const std::string& rowContext, const std::string& nearestId, Flat& flat) {
    if (!node.is_object()) fail(where, "expected a view object");
    auto bounds = node.find("bounds");
    if (bounds == node.end() || !bounds->is_array() || bounds->size() != 4) fail(where + ".bounds", "expected [x, y, w, h]");
    Entry e;
    e.key = key;
    e.parentKey = parentKey;
    e.node = &node;
    e.x = number((*bounds)[0], where + ".bounds[0]");
    e.y = number((*bounds)[1], where + ".bounds[1]");
    e.w = number((*bounds)[2], where + ".bounds[2]");
    e.h = number((*bounds)[3], where + ".bounds[3]");
    e.label = labelOf(node, rowContext, nearestId);
    // The slot is kept as an index, since the entries added by the children may move the vector's
    // storage and leave a reference dangling.
    const std::size_t at = flat.entries.size();
    flat.entries.push_back(e);
    flat.byKey.emplace(key, at);
    std::size_t count = 0;
    if (auto children = node.find("children"); children != node.end()) {
        if (!children->is_array()) fail(where + ".children", "expected a list");
        std::map<std::string, int> seen;
        std::string idHere = nearestId;
        if (auto id = node.find("id"); id != node.end() && id->is_number_integer()) idHere = "#" + std::to_string(id->get<long long>());
        for (std::size_t i = 0; i < children->size(); ++i) {
            const Json& child = (*children)[i];
            const std::string childWhere = where + ".children[" + std::to_string(i) + "]";
            if (!child.is_object()) fail(childWhere, "expected a view object");
            const std::string base = segmentBase(child);
            // The rank tells apart siblings with the same base: three TextViews without ids become
            // "TextView", "TextView~1" and "TextView~2".
            const int rank = seen[base]++;
            const std::string childKey = key + "/" + base + (rank ? "~" + std::to_string(rank) : "");
            // The row is inherited by what lies inside it, until a row of a nested list takes its
            // place.
            std::string childRow = rowContext;
            if (auto row = child.find("row"); row != child.end() && row->is_number_integer()) {
                childRow = " in row " + std::to_string(row->get<long long>()) + (idHere.empty() ? "" : " of " + idHere);
            }
            count += 1 + flatten(child, childKey, key, childWhere, childRow, idHere, flat);
        }
    }
    flat.entries[at].descendants = count;
    return count;
}

Flat flattenTree(const Json& tree, const char* which) {
    if (!tree.is_object()) fail(which, "expected a view tree object");
    auto windows = tree.find("windows");
    if (windows == tree.end() || !windows->is_array()) fail(std::string(which) + ".windows", "expected a list");
    Flat flat;
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < windows->size(); ++i) {
        const Json& w = (*windows)[i];
        const std::string where = std::string(which) + ".windows[" + std::to_string(i) + "]";
        if (!w.is_object()) fail(where, "expected a window object");
        const std::string kind = stringOr(w, "kind");
        // Windows of one kind are told apart by their order, the second getting " 2". The count
        // goes up before the root is looked at, so a window without one still uses up its number.
        const int rank = seen[kind]++;
        const std::string key = kind + (rank ? " " + std::to_string(rank + 1) : "");
        auto root = w.find("root");
        if (root == w.end() || root->is_null()) continue;
        flatten(*root, key, "", where + ".root", "", "", flat);
    }
    return flat;
}

std::string px(double v) {
    std::ostringstream out;
    out << std::round(std::fabs(v) * 10.0) / 10.0;
    return out.str();
}

// Each axis is judged alone and a shift equal to the tolerance does not count: -12.34 across and 3
// down at tolerance 1 give "12.3 px left and 3 px down".
std::string movement(double dx, double dy, double tolerance) {
    std::string out;
    if (std::fabs(dx) > tolerance) out += px(dx) + " px " + (dx > 0 ? "right" : "left");
    if (std::fabs(dy) > tolerance) out += (out.empty() ? "" : " and ") + px(dy) + " px " + (dy > 0 ? "down" : "up");
    return out;
}

std::string size(const Entry& e) { return px(e.w) + " x " + px(e.h); }

std::string quoted(const std::string& text) {
    constexpr std::size_t SHOWN = 60;
    std::string cut = text.size() > SHOWN ? text.substr(0, SHOWN) + "..." : text;
    return Transcript::format(Json(cut));
}

std::string withViews(std::size_t n) {
    if (n == 0) return "";
    return " with the " + std::to_string(n) + " view" + (n == 1 ? "" : "s") + " inside it";
}

}  // namespace

double ViewTreeGolden::designScale(double screenWidth, double screenHeight) {
    // The tighter side decides: a screen 2 times the design width and 3 times its height has scale
    // 2. Sizes that give no usable rate fall back to 1, as the scale is later divided by.
    const double rate = std::min(screenWidth / opsui::DESIGN_WIDTH, screenHeight / opsui::DESIGN_HEIGHT);
    return rate > 0 && std::isfinite(rate) ? rate : 1.0;
}

Json ViewTreeGolden::capture(const tk::WindowManager& wm) {
    const double scale = designScale(wm.screenWidth(), wm.screenHeight());
    Json out = Json::object();
    out["screen"] = Json{{"width", design(wm.screenWidth(), scale)}, {"height", design(wm.screenHeight(), scale)}};
    Json list = Json::array();
    for (const auto* window : wm.windows()) {
        Json w = Json::object();
        w["kind"] = windowKindName(window->kind);
        w["root"] = window->root ? captureNode(*window->root, scale, 0, 0, std::nullopt) : Json(nullptr);
        list.push_back(std::move(w));
    }
    out["windows"] = std::move(list);
    return out;
}

// The order of the trees matters for the wording: "was" is the golden's value. The tolerance is in
// the trees' own design pixels. Throws std::invalid_argument when a tree lacks the expected shape;
// an empty result means no difference was found.
std::vector<std::string> ViewTreeGolden::compare(const Json& golden, const Json& actual, double tolerance, std::size_t limit) {
    const Flat was = flattenTree(golden, "golden");
    const Flat now = flattenTree(actual, "actual");
    std::vector<std::string> out;
    std::size_t more = 0;
    auto say = [&](std::string line) {
        // Past the limit, lines are counted, not kept: 8 differences at limit 5 give five lines
        // and "and 3 more differences".
        if (out.size() < limit) {
            out.push_back(std::move(line));
        } else {
            ++more;
        }
    };
    auto sgs = [&](const Json& node, const char* key) { return stringOr(node, key); };
    if (golden.contains("screen") && actual.contains("screen") && golden["screen"] != actual["screen"]) {
        const Json& g = golden["screen"];
        const Json& a = actual["screen"];
        say("the screen is " + Transcript::format(a.value("width", Json())) + " x " + Transcript::format(a.value("height", Json())) +
            " design pixels, the golden's " + Transcript::format(g.value("width", Json())) + " x " +
            Transcript::format(g.value("height", Json())));
    }
    for (const Entry& g : was.entries) {
        auto it = now.byKey.find(g.key);
        if (it == now.byKey.end()) {
            // A vanished parent speaks for its subtree.
            if (!g.parentKey.empty() && !now.byKey.count(g.parentKey)) continue;
            say(g.label + " vanished" + withViews(g.descendants) + " (was at " + px(g.x) + ", " + px(g.y) + ", " + size(g) + ")");
            continue;
        }
        const Entry& a = now.entries[it->second];
        // The parent's own shift is taken off the child's. If the parent went 10 right and the
        // child 14, at tolerance 1 the child is said to have moved 4 px right within its parent;
        // had it gone 10, no move would be told.
        double pdx = 0, pdy = 0;
        if (!g.parentKey.empty()) {
            // Both lookups find the parent, because a key shared by both trees is built on the
            // parent's key.
            const Entry& gp = was.entries[was.byKey.at(g.parentKey)];
            const Entry& ap = now.entries[now.byKey.at(g.parentKey)];
            pdx = ap.x - gp.x;
            pdy = ap.y - gp.y;
        }
        std::vector<std::string> changes;
        if (std::string moved = movement(a.x - g.x - pdx, a.y - g.y - pdy, tolerance); !moved.empty()) {
            changes.push_back("moved " + moved + (pdx == 0 && pdy == 0 ? "" : " within its parent") + withViews(g.descendants));
        }
        if (std::fabs(a.w - g.w) > tolerance || std::fabs(a.h - g.h) > tolerance) {
            changes.push_back("is " + size(a) + ", was " + size(g));
        }
        if (sgs(*a.node, "type") != sgs(*g.node, "type")) changes.push_back("is " + article(sgs(*a.node, "type")) + ", was " + article(sgs(*g.node, "type")));
        if (sgs(*a.node, "visibility") != sgs(*g.node, "visibility")) {
            changes.push_back("is " + sgs(*a.node, "visibility") + ", was " + sgs(*g.node, "visibility"));
        }
        if (a.node->contains("text") || g.node->contains("text")) {
            if (sgs(*a.node, "text") != sgs(*g.node, "text")) {
                changes.push_back("reads " + quoted(sgs(*a.node, "text")) + ", was " + quoted(sgs(*g.node, "text")));
            }
        }
        for (const char* picture : {"image", "background"}) {
            const std::string before = sgs(*g.node, picture);
            const std::string after = sgs(*a.node, picture);
            if (before == after) continue;
            // Wrapped in a string so that the characters are compared, not the pointers.
            changes.push_back(std::string(picture == std::string("image") ? "shows " : "has the background ") +
                (after.empty() ? "none" : after) + ", was " + (before.empty() ? "none" : before));
        }
        if (changes.empty()) continue;
        std::string line = g.label;
        // Joins three changes as "A, B and C".
        for (std::size_t i = 0; i < changes.size(); ++i) line += (i == 0 ? " " : (i + 1 == changes.size() ? " and " : ", ")) + changes[i];
        say(line);
    }
    for (const Entry& a : now.entries) {
        if (was.byKey.count(a.key)) continue;
        // A new parent speaks for its subtree, as a vanished one does above.
        if (!a.parentKey.empty() && !was.byKey.count(a.parentKey)) continue;
        say(a.label + " appeared" + withViews(a.descendants) + " at " + px(a.x) + ", " + px(a.y) + ", " + size(a));
    }
    if (more > 0) out.push_back("and " + std::to_string(more) + " more difference" + (more == 1 ? "" : "s"));
    return out;
}

}  // namespace sim
