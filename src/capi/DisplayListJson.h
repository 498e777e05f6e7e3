#pragma once
// The screen's drawing as JSON for a host that draws itself: the windows bottom to top, each with
// its kind, frame, dim and operations (device pixels, screen coordinates, colours as 0xAARRGGBB
// numbers, pictures by their source name and size).

#include "sim/RecordJson.h"
#include "toolkit/WindowManager.h"

namespace capi {

class DisplayListJson {
public:
    static sim::Json of(const tk::WindowManager& windows);
    static sim::Json of(const tk::DisplayList& list);
};

}  // namespace capi
