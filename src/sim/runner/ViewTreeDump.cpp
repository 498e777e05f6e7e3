/*
 * Turns live windows and views into JSON and writes that JSON as text in a fixed layout. Building
 * and writing are separate: the tree is built by recursion over the views, with numbers rounded on
 * the way in, and the writer knows nothing of views, so it lays out other JSON the same way.
 * Nothing is changed in the views read.
 */
#include "sim/runner/ViewTreeDump.h"

#include <cmath>

#include "sim/runner/ViewFinder.h"
#include "sim/runner/ViewIdNames.h"
#include "sim/runner/WindowKindName.h"
#include "toolkit/Color.h"
#include "toolkit/ImageView.h"
#include "toolkit/TextView.h"
#include "toolkit/ViewGroup.h"

namespace sim {

namespace {

bool isPlain(const Json& j) { return !j.is_object() && !j.is_array(); }

bool allPlain(const Json& j) {
    for (const auto& item : j) {
        if (!isPlain(item)) return false;
    }
    return true;
}

// Compact, with letters beyond ASCII kept as they are. Bytes that are not valid UTF-8 are
// replaced, where the library's default would throw.
std::string scalar(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The caller has already written the indentation or key in front of the value, so only the lines
// inside and the closing bracket are indented here: at depth 1 by 4 and 2 spaces.
void writeTo(const Json& j, int depth, std::string& out) {
    const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const std::string outer(static_cast<std::size_t>(depth) * 2, ' ');
    if (j.is_object()) {
        if (j.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (const auto& [key, value] : j.items()) {
            if (!first) out += ",\n";
            first = false;
            out += inner + scalar(Json(key)) + ": ";
            writeTo(value, depth + 1, out);
        }
        out += "\n" + outer + "}";
    } else if (j.is_array()) {
        if (j.empty()) {
            out += "[]";
        } else if (allPlain(j)) {
            out += "[";
            for (std::size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + scalar(j[i]);
            out += "]";
        } else {
            out += "[\n";
            for (std::size_t i = 0; i < j.size(); ++i) {
                if (i) out += ",\n";
                out += inner;
                writeTo(j[i], depth + 1, out);
            }
            out += "\n" + outer + "]";
        }
    } else {
        out += scalar(j);
    }
}

}  // namespace

std::string ViewTreeDump::text(const Json& dump) {
    std::string out;
    writeTo(dump, 0, out);
    out += "\n";
    return out;
}

Json ViewTreeDump::rounded(float value) {
    // Rounded in double so that 0.125f-style halves land the same way on every machine.
    const double r = std::round(static_cast<double>(value) * 100.0) / 100.0;
    // A value such as -0.001 rounds to negative zero; the test makes it plain 0, so no "-0" shows
    // up.
    return numberToJson(r == 0 ? 0.0 : r);
}

Json ViewTreeDump::drawable(const tk::Drawable& d) {
    // Kinds other than the two tested below are written as bitmap.
    const char* kind = "bitmap";
    if (d.kind() == tk::DrawableKind::NinePatch) kind = "ninepatch";
    if (d.kind() == tk::DrawableKind::Color) kind = "color";
    Json out = Json::object();
    out["kind"] = kind;
    out["source"] = d.source();
    return out;
}

Json ViewTreeDump::node(const tk::View& view, float screenWidth, float screenHeight) {
    Json out = Json::object();
    out["type"] = view.typeName();
    if (view.id() != tk::NO_ID) {
        out["id"] = view.id();
        // The id's name in the module's table of view ids, so a scenario can name the view.
        if (std::string name = ViewIdNames::nameOf(view.id()); !name.empty()) out["name"] = name;
    }
    out["visibility"] = tk::visibilityName(view.visibility());
    // Unlike the visibility above, which is the view's own, this also depends on its ancestors and
    // on having some area on the screen.
    out["shown"] = ViewFinder::isShown(view, screenWidth, screenHeight);
    // These are the full bounds, not cut by parents or the screen, so a view scrolled away still
    // tells where it lies.
    const tk::RectF b = view.screenBounds();
    out["bounds"] = Json::array({rounded(b.left), rounded(b.top), rounded(b.width()), rounded(b.height())});
    if (auto* text = dynamic_cast<const tk::TextView*>(&view)) {
        out["text"] = text->text();
        out["textColor"] = tk::Color::toHex(text->currentTextColor());
        out["textSize"] = rounded(text->textSizePx());
    }
    if (view.background()) out["background"] = drawable(*view.background());
    if (auto* image = dynamic_cast<const tk::ImageView*>(&view); image && image->drawable()) {
        out["image"] = drawable(*image->drawable());
    }
    if (view.isClickable()) out["clickable"] = true;
    if (auto* group = dynamic_cast<const tk::ViewGroup*>(&view)) {
        // A group gets the list even when it has no children, which tells it from a view that
        // cannot have any.
        Json children = Json::array();
        for (const auto& child : group->children()) children.push_back(node(*child, screenWidth, screenHeight));
        out["children"] = std::move(children);
    }
    return out;
}

Json ViewTreeDump::windows(const tk::WindowManager& wm) {
    Json out = Json::object();
    out["t"] = wm.looper().now();
    out["screen"] = Json{{"width", rounded(wm.screenWidth())}, {"height", rounded(wm.screenHeight())}};
    Json list = Json::array();
    for (const auto* window : wm.windows()) {
        Json w = Json::object();
        w["kind"] = windowKindName(window->kind);
        // A window without a root keeps its entry, with null.
        w["root"] = window->root ? node(*window->root, wm.screenWidth(), wm.screenHeight()) : Json(nullptr);
        list.push_back(std::move(w));
    }
    out["windows"] = std::move(list);
    return out;
}

}  // namespace sim
