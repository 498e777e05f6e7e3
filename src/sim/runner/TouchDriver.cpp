/*
 * Feeds single touch events into the window manager and reports which view holds the gesture. A
 * DOWN picks the window whose root starts the search and sets the gesture's state; the MOVE, UP or
 * CANCEL that follow reuse that state, so a DOWN has to come first. The receiver is found by
 * following the touch targets the groups keep, not by a hit test of its own.
 */
#include "sim/runner/TouchDriver.h"

#include "toolkit/ViewGroup.h"

namespace sim {

std::shared_ptr<tk::View> TouchDriver::currentReceiver() const {
    tk::ViewPtr view = gestureRoot_.lock();
    if (!view) return nullptr;
    // Each group on the way down remembers the child the gesture went to.
    while (auto* group = dynamic_cast<tk::ViewGroup*>(view.get())) {
        tk::View* next = group->touchTarget();
        // No target below: the group itself is the receiver.
        if (next == nullptr) break;
        view = next->shared_from_this();
    }
    return view;
}

TouchDriver::Delivery TouchDriver::send(TouchAction action, float x, float y) {
    tk::MotionEvent event;
    switch (action) {
        case TouchAction::Down:
            event.action = tk::MotionEvent::Action::Down;
            break;
        case TouchAction::Move:
            event.action = tk::MotionEvent::Action::Move;
            break;
        case TouchAction::Up:
            event.action = tk::MotionEvent::Action::Up;
            break;
        case TouchAction::Cancel:
            event.action = tk::MotionEvent::Action::Cancel;
            break;
    }
    event.x = x;
    event.y = y;
    event.timeMs = windows_->looper().now();

    Delivery d;
    if (action == TouchAction::Down) {
        // The window manager gives a DOWN to the topmost window that takes touches; a dialog
        // takes them all, those outside its frame reaching no view.
        gestureRoot_.reset();
        outsideDialog_ = false;
        taken_ = false;
        const auto windows = windows_->windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            // A toast is passed over, so the window beneath it becomes the gesture's root.
            if ((*it)->kind == tk::WindowManager::Window::Kind::Toast) continue;
            if ((*it)->kind == tk::WindowManager::Window::Kind::Dialog && !(*it)->frame.contains(x, y)) {
                outsideDialog_ = true;
            } else {
                gestureRoot_ = (*it)->root;
            }
            break;
        }
        d.consumed = windows_->dispatchTouch(event);
        // Being swallowed outside a dialog counts as consumed, yet no view has the gesture. The
        // receiver can be read here because dispatching the DOWN has set the targets.
        taken_ = d.consumed && !outsideDialog_;
        if (taken_) d.receiver = currentReceiver();
    } else {
        // Read before dispatching, since the event may end the gesture and change the targets.
        if (taken_) d.receiver = currentReceiver();
        d.consumed = windows_->dispatchTouch(event);
    }
    d.outsideDialog = outsideDialog_;
    return d;
}

std::string TouchDriver::describe(const Delivery& delivery) {
    tk::ViewPtr view = delivery.receiver.lock();
    if (!view) return delivery.outsideDialog ? "no view (outside the dialog)" : "no view";
    if (view->id() == tk::NO_ID) return view->typeName() + " (no id)";
    return view->typeName() + " #" + std::to_string(view->id());
}

}  // namespace sim
