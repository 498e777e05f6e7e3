#pragma once
// What a view and its subtree show the player, as text to compare: a view-tree dump without the
// content of views that are not visible.

#include <string>

#include "sim/runner/ViewTreeDump.h"

namespace opsui::test {

/// Takes out of a view-tree dump what nobody sees: the content of a view that is not visible.
inline sim::Json visiblePart(sim::Json node) {
    const std::string visibility = node.value("visibility", "");
    if (visibility != "visible") {
        sim::Json kept = sim::Json::object();
        for (const char* key : {"type", "name", "visibility"}) {
            if (node.contains(key)) kept[key] = node[key];
        }
        // The room an invisible view keeps shows in the places of the views around it.
        return kept;
    }
    if (node.contains("children")) {
        for (sim::Json& child : node["children"]) child = visiblePart(std::move(child));
    }
    return node;
}

/// The view tree under `view` as the player sees it, one member a line.
inline std::string seen(const tk::View& view) {
    return sim::ViewTreeDump::text(visiblePart(sim::ViewTreeDump::node(view, 1136, 640)));
}

}  // namespace opsui::test
