#pragma once
// Playing a loaded module on hostile data as the host would: an error escaping a tap, a frame or a
// posted task is what the host logs, so it is collected in `outsideErrors_` and play goes on; work
// that keeps falling due at one instant without the clock moving on sets `runaway_`.

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "hostapi/Value.h"
#include "sim/SimHost.h"
#include "sim/runner/TouchDriver.h"
#include "toolkit/View.h"

namespace opsui::test {

/// `Harness` is ActivitiesHarness or a fixture derived from it.
template <class Harness>
class GuardedPlay : public Harness {
protected:
    void settleGuarded() {
        for (int round = 0; round < 100; ++round) {
            guarded("looper", [&] { this->looper().runDue(); });
            guarded("frame", [&] { this->windows().runFrame(); });
            if (this->looper().nextTaskTime() != this->looper().now()) return;
        }
        runaway_ = true;
    }
    template <class F>
    void guarded(const std::string& where, F&& f) {
        try {
            std::forward<F>(f)();
        } catch (const std::exception& e) {
            outsideErrors_.push_back(where + ": " + e.what());
        }
    }
    /// An entry operation by name, as the host calls it (the host logs what it throws), settled.
    void entry(const std::string& name, std::vector<host::Value> args = {}) {
        this->host_->callModule(name, std::move(args));
        settleGuarded();
    }
    void touch(sim::TouchAction action, float x, float y) {
        guarded("touch", [&] { this->touch_->send(action, x, y); });
        settleGuarded();
    }
    /// A finger's down and up at the centre of the view's bounds on screen.
    void tapView(const tk::View& view) {
        const tk::RectF b = view.screenBounds();
        touch(sim::TouchAction::Down, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
        touch(sim::TouchAction::Up, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
    /// Every transcript line that records an error, one a line.
    std::string errorLines() const {
        std::string out;
        for (const sim::Json& line : this->host_->transcript().lines()) {
            if (line.contains("error")) out += line.dump() + "\n";
        }
        return out;
    }

    std::vector<std::string> outsideErrors_;
    bool runaway_ = false;
};

}  // namespace opsui::test
