#pragma once
// A context for toolkit tests: a virtual-clock looper, empty resources, the fixed-width font and
// display metrics that tests may change. Views made with it must not outlive it.

#include "toolkit/Context.h"
#include "toolkit/Looper.h"
#include "toolkit/Resources.h"
#include "toolkit/TextMeasurer.h"

namespace tk::test {

struct ToolkitTestContext {
    Looper looper;
    Resources resources;
    FixedWidthTextMeasurer text;
    // Layout, text and scroll tests never reach the window manager; the context only needs an
    // address for it, which is never used.
    alignas(std::max_align_t) unsigned char noWindows[1] = {};
    Context context{looper, resources, reinterpret_cast<WindowManager&>(noWindows), text,
        DisplayMetrics{1920, 1080, 3, 3, 480, 480}, "com.tivoran.vopel"};
};

}  // namespace tk::test
