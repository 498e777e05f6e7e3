#pragma once
// A screen's layout as data, for a dump step's golden: every window bottom to top, each view with
// its type, id and id name, list row, bounds [x, y, w, h] in design pixels (device pixels divided
// by the screens' single scale factor), visibility, text and pictures. Comparing two such trees
// names the views that moved, changed, appeared or vanished, each movement told relative to its
// parent's, so a row that shifted reads as one line and not as every view inside it.

#include <string>
#include <vector>

#include "sim/RecordJson.h"
#include "toolkit/WindowManager.h"

namespace sim {

class ViewTreeGolden {
public:
    /// {"screen": {"width", "height"} in design pixels, "windows": [{"kind", "root": NODE}, ...]}.
    static Json capture(const tk::WindowManager& windows);
    /// Device pixels per design pixel of a screen: the smaller of its two rates to the design.
    static double designScale(double screenWidth, double screenHeight);
    /// What differs, one sentence each, in document order (at most `limit`, then one line saying
    /// how many more); empty when the trees agree within `tolerance` design pixels. Throws
    /// std::invalid_argument when `golden` is not a tree of this form.
    static std::vector<std::string> compare(const Json& golden, const Json& actual, double tolerance, std::size_t limit = 20);
};

}  // namespace sim
