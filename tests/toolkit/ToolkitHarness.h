#pragma once
// A screen for toolkit tests: looper, resources, fixed-width font, a 1136 x 640 window manager at
// density 2 (touch slop 16 px), and helpers that touch, run frames and read display lists.

#include <memory>
#include <optional>
#include <vector>

#include "toolkit/Context.h"
#include "toolkit/DisplayList.h"
#include "toolkit/Looper.h"
#include "toolkit/Resources.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/WindowManager.h"

namespace tktest {

inline tk::DisplayMetrics testMetrics() {
    tk::DisplayMetrics m;
    m.widthPixels = 1136;
    m.heightPixels = 640;
    m.density = 2;
    m.scaledDensity = 2;
    return m;
}

struct ToolkitHarness {
    tk::Looper looper;
    tk::Resources resources;
    tk::FixedWidthTextMeasurer text;
    tk::WindowManager windows{looper, 1136, 640};
    tk::Context context{looper, resources, windows, text, testMetrics(), "com.tivoran.vopel"};

    /// Runs what is due, draws a frame now, and runs what the frame posted.
    void frame() {
        looper.runDue();
        windows.runFrame();
        looper.runDue();
    }
    /// Moves the clock to `timeMs` (running everything due on the way) and draws a frame there.
    void frameAt(std::int64_t timeMs) {
        looper.advance(timeMs - looper.now());
        frame();
    }
    bool touch(tk::MotionEvent::Action action, float x, float y) {
        tk::MotionEvent e;
        e.action = action;
        e.x = x;
        e.y = y;
        e.timeMs = looper.now();
        return windows.dispatchTouch(e);
    }
    void tap(float x, float y) {
        touch(tk::MotionEvent::Action::Down, x, y);
        touch(tk::MotionEvent::Action::Up, x, y);
        looper.runDue();
    }
    /// A drag from (x0, y0) to (x1, y1) in `steps` moves over `durationMs`, then a release.
    void drag(float x0, float y0, float x1, float y1, int steps, std::int64_t durationMs) {
        touch(tk::MotionEvent::Action::Down, x0, y0);
        for (int i = 1; i <= steps; ++i) {
            looper.advance(durationMs / steps);
            const float f = static_cast<float>(i) / static_cast<float>(steps);
            touch(tk::MotionEvent::Action::Move, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f);
        }
        touch(tk::MotionEvent::Action::Up, x1, y1);
    }
};

/// What the display lists say about one view: its opacity (own alpha times animation alphas of
/// it and its ancestors) and the last rotation applied to it. Absent when the view was not drawn.
struct DrawnState {
    float alpha = 1;
    std::optional<tk::RotateOp> rotation;
};

inline std::optional<DrawnState> drawnState(const tk::DisplayList& list, int viewId) {
    std::vector<DrawnState> stack{DrawnState{}};
    for (const auto& op : list.ops) {
        if (std::holds_alternative<tk::SaveOp>(op)) {
            stack.push_back(stack.back());
        } else if (std::holds_alternative<tk::RestoreOp>(op)) {
            if (stack.size() > 1) stack.pop_back();
        } else if (const auto* a = std::get_if<tk::AlphaOp>(&op)) {
            stack.back().alpha *= a->alpha;
        } else if (const auto* r = std::get_if<tk::RotateOp>(&op)) {
            stack.back().rotation = *r;
        } else if (const auto* m = std::get_if<tk::ViewMarkerOp>(&op)) {
            if (m->id == viewId) return stack.back();
        }
    }
    return std::nullopt;
}

inline std::optional<DrawnState> drawnState(const tk::WindowManager& windows, int viewId) {
    for (const auto* w : windows.windows()) {
        if (auto s = drawnState(w->displayList, viewId)) return s;
    }
    return std::nullopt;
}

}  // namespace tktest
