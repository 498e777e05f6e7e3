#pragma once
// Sends a finger's touches to the screen as a player's would arrive: each event goes through the
// window manager's hit-testing, and the driver says which view the gesture went to. Points are
// screen device pixels, times virtual milliseconds.

#include <memory>
#include <string>

#include "sim/runner/ScenarioStep.h"
#include "toolkit/WindowManager.h"

namespace sim {

class TouchDriver {
public:
    struct Delivery {
        bool consumed = false;
        /// The view the gesture goes to; null when no view took it.
        std::weak_ptr<tk::View> receiver;
        /// The DOWN fell outside the dialog on top, which swallowed it.
        bool outsideDialog = false;
    };

    explicit TouchDriver(tk::WindowManager& windows) : windows_(&windows) {}

    /// One event at (x, y) now. For a DOWN the receiver is the view that took it; for the other
    /// actions, the view the gesture under way went to before this event.
    Delivery send(TouchAction action, float x, float y);
    /// "ImageButton #14", "TextView (no id)", "no view" or "no view (outside the dialog)".
    static std::string describe(const Delivery& delivery);

private:
    std::shared_ptr<tk::View> currentReceiver() const;

    tk::WindowManager* windows_;
    std::weak_ptr<tk::View> gestureRoot_;
    bool outsideDialog_ = false;
    bool taken_ = false;  // a view took the gesture's DOWN
};

}  // namespace sim
