#pragma once
// The view tree of every window as the dump format writes it: windows bottom to top, each node
// with its type, id (left out when none), visibility, shown, bounds [x, y, w, h] in screen device
// pixels rounded to two decimals, children, and text, colours, images and clickable where they apply.

#include "sim/RecordJson.h"
#include "toolkit/View.h"
#include "toolkit/WindowManager.h"

namespace sim {

class ViewTreeDump {
public:
    /// {"t": NOW, "screen": {...}, "windows": [{"kind": ..., "root": NODE}, ...]}.
    static Json windows(const tk::WindowManager& windows);
    /// One view and its subtree.
    static Json node(const tk::View& view, float screenWidth, float screenHeight);
    /// A drawable as {"kind": "bitmap" | "ninepatch" | "color", "source": ...}.
    static Json drawable(const tk::Drawable& drawable);
    /// The dump as file text: one member per line, nested objects indented, lists of plain values
    /// (bounds) on one line; ends with a line break.
    static std::string text(const Json& dump);
    /// A number rounded to two decimals, whole numbers without a fraction.
    static Json rounded(float value);
};

}  // namespace sim
