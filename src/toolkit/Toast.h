#pragma once
// A short notice in a window of its own that takes no touches. show() queues it with the
// context's window manager: one toast is on screen at a time, each for its duration. Held by
// shared_ptr (the queue keeps it alive until it has been shown).
// Durations: LENGTH_SHORT = 2000 ms, LENGTH_LONG = 3500 ms; any other value counts as SHORT.
// Default place: bottom centre, 24 dp above the bottom edge. The text of a text toast is shown
// whole (classic behaviour: no two-line limit, gravity honoured for text toasts too).

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/View.h"
#include "toolkit/WindowManager.h"

namespace tk {

class Context;

class Toast : public std::enable_shared_from_this<Toast> {
public:
    static constexpr int LENGTH_SHORT = 0;
    static constexpr int LENGTH_LONG = 1;
    static constexpr std::int64_t SHORT_DURATION_MS = 2000;
    static constexpr std::int64_t LONG_DURATION_MS = 3500;

    /// A toast with no view yet: give it one with setView before show().
    explicit Toast(Context& context);
    /// A toast showing `text` in the standard bubble.
    static std::shared_ptr<Toast> makeText(Context& context, std::string text, int duration);

    Context& context() const { return *context_; }
    /// Replaces the standard bubble; the window wraps the view's measured size.
    void setView(ViewPtr view);
    /// The view shown: the custom view, else the bubble (null before either exists).
    const ViewPtr& view() const { return view_; }
    bool hasCustomView() const { return customView_; }
    const std::string& text() const { return text_; }
    /// Changes the bubble's text; nothing for a custom view.
    void setText(std::string text);
    int duration() const { return duration_; }
    void setDuration(int duration) { duration_ = duration; }
    std::int64_t durationMs() const { return duration_ == LENGTH_LONG ? LONG_DURATION_MS : SHORT_DURATION_MS; }
    /// Window gravity with offsets in px from the edge it names (or from the centre).
    void setGravity(int gravity, float xOffset, float yOffset);
    /// Extra offsets as fractions of the screen's width and height.
    void setMargin(float horizontal, float vertical);
    int gravity() const { return params_.gravity; }
    float xOffset() const { return params_.x; }
    float yOffset() const { return params_.y; }

    /// Queues the toast; ToolkitError when it has no view.
    void show();
    /// Hides it now when it is on screen, or takes it out of the queue.
    void cancel();

    /// For the window manager: the view to put in the window and how to place it.
    ViewPtr windowView() const { return view_; }
    WindowManager::WindowParams windowParams() const { return params_; }

private:
    Context* context_;
    ViewPtr view_;
    bool customView_ = false;
    std::string text_;
    int duration_ = LENGTH_SHORT;
    WindowManager::WindowParams params_;
};

}  // namespace tk
