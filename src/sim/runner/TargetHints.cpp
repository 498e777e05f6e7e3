/*
 * Builds the text that tells why a target names nothing usable on the screen and which shown views
 * come close to it. The explanation first gives the reason for matches that are there but not
 * shown, then covers an index out of range and a row that does not hold the view, and ends with
 * the shown views ranked by distance. That distance depends on the kind of target: id numbers and
 * names, edit distance for texts and picture sources, or pixels for a point. Nothing is kept
 * between calls; each one searches the window manager it is given afresh.
 */
#include "sim/runner/TargetHints.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>

#include "sim/NameSuggestion.h"
#include "sim/runner/ViewIdNames.h"
#include "toolkit/ImageView.h"
#include "toolkit/TextView.h"
#include "toolkit/ViewGroup.h"

namespace sim {

namespace {

// An image view's picture; null for any other view.
const tk::Drawable* pictureOf(const tk::View& v) {
    const auto* image = dynamic_cast<const tk::ImageView*>(&v);
    return image != nullptr ? image->drawable().get() : nullptr;
}

// Code points of the first `most` characters; a broken byte counts as one.
std::u32string codePoints(const std::string& s, std::size_t most) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size() && out.size() < most;) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length, and 0x7F >> len strips them: for C3
        // A9, len is 2, C3 & 1F leaves 3, and (3 << 6) | 29 hex gives E9. A stray continuation
        // byte falls through to length 1. A sequence cut off by the end of the string yields what
        // its present bytes hold.
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (std::size_t k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Stops at the same 200 code points as textDistance, so a distance and the length it is held
// against are on one scale.
std::size_t codePointsCount(const std::string& s) { return codePoints(s, 200).size(); }

std::string who(const tk::View& view) {
    if (view.id() == tk::NO_ID) return "the " + view.typeName();
    return "#" + std::to_string(view.id());
}

// Zero inside the rectangle or on its edge, otherwise the straight line to the nearest edge or
// corner: with left 10 and right 20, an x of 25 gives dx 5.
double distanceTo(const tk::RectF& r, float x, float y) {
    const double dx = std::max({static_cast<double>(r.left) - x, 0.0, static_cast<double>(x) - r.right});
    const double dy = std::max({static_cast<double>(r.top) - y, 0.0, static_cast<double>(y) - r.bottom});
    return std::hypot(dx, dy);
}

// A view that is not a text view yields the static empty string, so the returned reference
// outlives the call.
const std::string& textOf(const tk::View& view) {
    static const std::string none;
    auto* text = dynamic_cast<const tk::TextView*>(&view);
    return text ? text->text() : none;
}

}  // namespace

// Edit distance (insert, delete, replace, each costing 1) over the first 200 code points, so an
// accented letter counts as one change and long texts stay affordable. Texts that differ only
// after that point have distance 0.
std::size_t TargetHints::textDistance(const std::string& a, const std::string& b) {
    constexpr std::size_t MOST = 200;
    const std::u32string x = codePoints(a, MOST);
    const std::u32string y = codePoints(b, MOST);
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        // One row serves for the whole table: diagonal keeps the value up and to the left, which
        // row[j - 1] has already lost to the current pass. "tap" against "tip" ends at 1.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[y.size()];
}

// Gives the first cause that applies, from the view itself outwards, and the order matters: bounds
// are only looked at once visibility and the window are ruled out. The result is empty when none
// of the checks accounts for it.
std::string TargetHints::whyNotShown(const ViewMatch& m, float screenWidth, float screenHeight) {
    const tk::View& view = *m.view;
    if (view.visibility() != tk::Visibility::Visible) return "it is " + std::string(tk::visibilityName(view.visibility()));
    for (const tk::ViewGroup* p = view.parent(); p != nullptr; p = p->parent()) {
        if (p->visibility() != tk::Visibility::Visible) {
            return "its parent " + who(*p) + " is " + tk::visibilityName(p->visibility());
        }
    }
    // The view and its whole parent chain are visible by now, which leaves the window as the
    // cause.
    if (!view.isShown()) return "its window is not showing";
    const tk::RectF b = view.screenBounds();
    if (b.isEmpty()) return "it has no area " + ViewFinder::boundsText(b);
    if (b.intersect({0, 0, screenWidth, screenHeight}).isEmpty()) return "it lies off the screen at " + ViewFinder::boundsText(b);
    for (const tk::ViewGroup* p = view.parent(); p != nullptr; p = p->parent()) {
        if (p->clipChildren() && b.intersect(p->screenBounds()).isEmpty()) {
            return "its parent " + who(*p) + " " + ViewFinder::boundsText(p->screenBounds()) + " cuts it away (it is at " +
                ViewFinder::boundsText(b) + ")";
        }
    }
    return {};
}

// Each finding starts with "; " so that the result can be appended to a message. The limit applies
// to the nearest views only; hidden matches have their own cap of three.
std::string TargetHints::explain(const tk::WindowManager& windows, const TargetSpec& target, std::size_t limit) {
    ViewFinder finder(windows);
    std::string out;
    const float w = windows.screenWidth();
    const float h = windows.screenHeight();
    // The views it names, when they are there but not shown.
    std::size_t told = 0;
    for (const auto& m : finder.findAll(target)) {
        if (m.shown) continue;
        if (told++ == 3) break;
        out += "; " + ViewFinder::describe(m) + ViewFinder::describePlace(m.place) + ": " + whyNotShown(m, w, h);
    }
    // With two matches and index 3 this adds "; it names 2 views, index 0 to 1".
    if (const auto all = finder.findAll(target); target.index && static_cast<std::size_t>(*target.index) >= all.size()) {
        out += all.empty() ? "; it names no view" : "; it names " + std::to_string(all.size()) + " view" + (all.size() == 1 ? "" : "s") +
            ", index 0" + (all.size() == 1 ? "" : " to " + std::to_string(all.size() - 1));
    }
    // Without its row, a target may be on the screen in another row.
    if (target.row) {
        TargetSpec anyRow = target;
        anyRow.row.reset();
        std::string rows;
        for (const auto& m : finder.findAll(anyRow)) {
            if (m.shown && m.place) rows += (rows.empty() ? "" : ", ") + std::to_string(m.place->row);
        }
        if (!rows.empty()) out += "; it is shown in row " + rows + " instead";
    }
    // The shown views nearest to what it asked for.
    struct Near {
        double distance;
        std::size_t order;
        const ViewMatch* match;
    };
    // Near points into this vector, so it must stay unchanged until the text is built.
    const auto shown = finder.shownViews();
    std::vector<Near> near;
    const std::string wantedName = target.kind == TargetSpec::Kind::Id ? ViewIdNames::nameOf(target.id) : std::string();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ViewMatch& m = shown[i];
        const tk::View& v = *m.view;
        // Infinity marks a view that is no candidate; the isfinite test below drops it.
        double d = std::numeric_limits<double>::infinity();
        switch (target.kind) {
            case TargetSpec::Kind::Id: {
                if (v.id() == tk::NO_ID) break;
                d = std::fabs(static_cast<double>(v.id()) - target.id);
                // A name one slip from the one asked for is nearer than any number.
                const std::string name = ViewIdNames::nameOf(v.id());
                // 0.5 lies below 1, the smallest gap between two different ids.
                if (!wantedName.empty() && !name.empty() && NameSuggestion::nearest(wantedName, {name})) d = 0.5;
                break;
            }
            case TargetSpec::Kind::Text: {
                const std::string& text = textOf(v);
                if (text.empty()) break;
                d = static_cast<double>(textDistance(target.text, text));
                // A text holding the one asked for, or held in it, is as near as the letters it adds.
                if (text.find(target.text) != std::string::npos || target.text.find(text) != std::string::npos) d *= 0.5;
                // A distance as large as the wanted text's length means that nothing useful is
                // shared. For "Save", the text "Save as" is 3 away, halved to 1.5, and stays;
                // "Load" is 4 away and is dropped. The minimum of 1 keeps the bound above zero for
                // an empty target text.
                if (d >= static_cast<double>(std::max<std::size_t>(codePointsCount(target.text), 1))) d = std::numeric_limits<double>::infinity();
                break;
            }
            case TargetSpec::Kind::Picture: {
                // The nearest picture names: a background's or an image's source.
                for (const tk::Drawable* picture : std::initializer_list<const tk::Drawable*>{v.background().get(), pictureOf(v)}) {
                    if (picture == nullptr || picture->source().empty()) continue;
                    d = std::min(d, static_cast<double>(textDistance(target.text, picture->source())));
                }
                if (d >= static_cast<double>(std::max<std::size_t>(codePointsCount(target.text), 1))) d = std::numeric_limits<double>::infinity();
                break;
            }
            case TargetSpec::Kind::Point:
                // A view with neither id nor text is left out as a suggestion for a point. Others
                // have no cutoff here, however far away they lie.
                if (v.id() == tk::NO_ID && textOf(v).empty()) break;
                d = distanceTo(m.visibleBounds, target.x, target.y);
                break;
        }
        if (std::isfinite(d)) near.push_back({d, i, &m});
    }
    // Stable, so equally near views keep the order in which the finder listed them.
    std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    if (near.empty()) return out + "; nothing shown is near it";
    out += "; nearest shown: ";
    for (std::size_t k = 0; k < near.size() && k < limit; ++k) {
        out += (k ? "; " : "") + ViewFinder::describe(*near[k].match) + ViewFinder::describePlace(near[k].match->place);
    }
    // Eight candidates with a limit of 3 end in "; and 5 more".
    if (near.size() > limit) out += "; and " + std::to_string(near.size() - limit) + " more";
    return out;
}

}  // namespace sim
