#pragma once
// The screen's drawing as JSON for a host that draws itself: the windows bottom to top, each with
// its kind, frame, dim and operations (device pixels, screen coordinates, colours as 0xAARRGGBB
// numbers). A picture is named by its place in the list of the drawing's bitmaps ("bitmap": N,
// with its source name and size), so the host can fetch each one's pixels once.

#include <vector>

#include "sim/RecordJson.h"
#include "toolkit/WindowManager.h"

namespace capi {

class DisplayListJson {
public:
    /// `bitmaps` receives the drawing's bitmaps, each once, in the order of their numbers.
    static sim::Json of(const tk::WindowManager& windows, std::vector<tk::BitmapPtr>& bitmaps);
    static sim::Json of(const tk::DisplayList& list, std::vector<tk::BitmapPtr>& bitmaps);
};

}  // namespace capi
