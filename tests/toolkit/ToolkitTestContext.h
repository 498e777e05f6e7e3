#pragma once
// A context for toolkit tests: a virtual-clock looper, empty resources, a 1920 x 1080 window
// manager, the fixed-width font and display metrics that tests may change. Views made with it
// must not outlive it.

#include "toolkit/Context.h"
#include "toolkit/Looper.h"
#include "toolkit/Resources.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/WindowManager.h"

namespace tk::test {

struct ToolkitTestContext {
    Looper looper;
    Resources resources;
    FixedWidthTextMeasurer text;
    WindowManager windows{looper, 1920, 1080};
    Context context{looper, resources, windows, text, DisplayMetrics{1920, 1080, 3, 3, 480, 480},
        "com.tivoran.vopel"};
};

}  // namespace tk::test
