// A notice's HTML through the host's rich-text view: parsed (or refused with a HostViewError or a
// ToolkitError), measured and laid out at a panel's width, drawn, and tapped at a few points.

#include <cstddef>
#include <cstdint>
#include <string>

#include "hostviews/HostViewError.h"
#include "hostviews/HtmlTextView.h"
#include "toolkit/Context.h"
#include "toolkit/DisplayList.h"
#include "toolkit/Looper.h"
#include "toolkit/MeasureSpec.h"
#include "toolkit/MotionEvent.h"
#include "toolkit/Resources.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/ToolkitError.h"
#include "toolkit/WindowManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tk::Looper looper;
    static tk::Resources resources;
    static tk::FixedWidthTextMeasurer text;
    static tk::WindowManager windows{looper, 1920, 1080};
    static tk::Context context{looper, resources, windows, text, tk::DisplayMetrics{1920, 1080, 3, 3, 480, 480},
        "com.tivoran.vopel"};
    const std::string html(reinterpret_cast<const char*>(data), size);
    auto view = std::make_shared<hostviews::HtmlTextView>(context, nullptr);
    try {
        view->setContent(html);
    } catch (const hostviews::HostViewError&) {
        return 0;
    } catch (const tk::ToolkitError&) {
        return 0;
    }
    view->measure(tk::MeasureSpec::exactly(900), tk::MeasureSpec::unspecified());
    static_cast<tk::View&>(*view).layout(0, 0, 900, view->measuredHeight());
    tk::DisplayList list;
    view->draw(list, 0);
    for (float y : {1.0f, 20.0f, view->measuredHeight() / 2}) {
        view->dispatchTouchEvent(tk::MotionEvent{tk::MotionEvent::Action::Down, 10, y});
        view->dispatchTouchEvent(tk::MotionEvent{tk::MotionEvent::Action::Up, 10, y});
    }
    return 0;
}
