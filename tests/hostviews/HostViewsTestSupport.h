#pragma once
// Shared ground of the host view tests: a context on a virtual clock with the fixed-width font
// (ASCII half the text size wide, other characters a full size) at density 2, and a fake module
// whose functions are test lambdas, recording every call by name.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "hostapi/NamedFunctions.h"
#include "toolkit/Context.h"
#include "toolkit/Looper.h"
#include "toolkit/Resources.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/View.h"
#include "toolkit/WindowManager.h"

namespace hostviews::test {

struct TestScreen {
    tk::Looper looper;
    tk::Resources resources;
    tk::FixedWidthTextMeasurer text;
    tk::WindowManager windows{looper, 1136, 640};
    tk::Context context{looper, resources, windows, text, tk::DisplayMetrics{1136, 640, 2, 2, 320, 320},
        "com.tivoran.vopel"};

    /// Measures and lays out a view at exactly this size, at the origin.
    static void layOut(tk::View& view, float width, float height) {
        view.measure(tk::MeasureSpec::exactly(width), tk::MeasureSpec::exactly(height));
        view.layout(0, 0, width, height);
    }
    static bool touch(tk::View& view, tk::MotionEvent::Action action, float x, float y) {
        tk::MotionEvent e;
        e.action = action;
        e.x = x;
        e.y = y;
        e.rawX = x;
        e.rawY = y;
        return view.dispatchTouchEvent(e);
    }
    /// A press and a release, then what they posted (clicks come after the release).
    void tap(tk::View& view, float x, float y) {
        touch(view, tk::MotionEvent::Action::Down, x, y);
        touch(view, tk::MotionEvent::Action::Up, x, y);
        looper.runDue();
    }
};

class FakeModule final : public opsui::host::NamedFunctions {
public:
    using Function = std::function<opsui::host::Value(const std::vector<opsui::host::Value>&)>;
    struct Call {
        std::string name;
        std::vector<opsui::host::Value> args;
    };

    void define(const std::string& name, Function f) { functions_[name] = std::move(f); }
    opsui::host::Value callByName(const std::string& name, std::vector<opsui::host::Value> args) override {
        calls.push_back({name, args});
        auto it = functions_.find(name);
        if (it == functions_.end()) throw std::runtime_error("no module function " + name);
        return it->second(args);
    }
    std::vector<Call> callsOf(const std::string& name) const {
        std::vector<Call> out;
        for (const auto& c : calls) {
            if (c.name == name) out.push_back(c);
        }
        return out;
    }

    std::vector<Call> calls;

private:
    std::map<std::string, Function> functions_;
};

}  // namespace hostviews::test
