#pragma once
// What a step that missed its target says instead of listing the whole screen: why the views the
// target names are not shown (gone, invisible, off the screen, cut away by a parent), and the
// shown views nearest to what it asked for first (the nearest ids and id names, the texts most
// alike, the views closest to the point). Read-only.

#include <string>
#include <vector>

#include "sim/runner/ViewFinder.h"

namespace sim {

class TargetHints {
public:
    /// "; #14 is gone; nearest: TextView #15 ... [..]; ..." (at most `limit` nearest); starts
    /// with "; " unless empty.
    static std::string explain(const tk::WindowManager& windows, const TargetSpec& target, std::size_t limit = 5);
    /// Why a view is not shown: "it is gone", "its parent #4 is invisible", "it lies off the
    /// screen at [..]", "its parent #4 cuts it away"; empty when it is shown.
    static std::string whyNotShown(const ViewMatch& match, float screenWidth, float screenHeight);
    /// Letters (code points) to insert, drop or change to turn one text into the other, of the
    /// first 200 of each.
    static std::size_t textDistance(const std::string& a, const std::string& b);
};

}  // namespace sim
