#pragma once
// The screen's windows, bottom to top: the activity's content, the dialogs showing (in the order
// they were shown) and the toast on screen. It routes touches to the topmost window that takes
// them, runs frames (measure, layout, draw) on the looper and queues toasts. Window frames and
// display lists are in screen device pixels. Lives as long as every view put in a window.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/Constants.h"
#include "toolkit/Context.h"
#include "toolkit/DisplayList.h"
#include "toolkit/FrameLayout.h"
#include "toolkit/Geometry.h"
#include "toolkit/Looper.h"
#include "toolkit/MotionEvent.h"
#include "toolkit/Resources.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/View.h"

namespace tk {

class Toast;

class WindowManager : public AttachInfo {
public:
    struct Window {
        enum class Kind { Content, Dialog, Toast };
        Kind kind = Kind::Content;
        ViewPtr root;
        RectF frame;  // screen coordinates
        float dimAmount = 0;  // how much the windows behind are darkened, 0..1
        DisplayList displayList;  // from the last frame, in screen coordinates
    };

    /// How a window is sized and placed. Sizes are px, MATCH_PARENT (the screen) or WRAP_CONTENT
    /// (the root's measured size, at most the screen). x/y are offsets from the edge the gravity
    /// names (toward the centre), or from the centre; margins add a fraction of the screen.
    /// The result is kept on the screen.
    struct WindowParams {
        float width = MATCH_PARENT;
        float height = MATCH_PARENT;
        int gravity = Gravity::CENTER;
        float x = 0;
        float y = 0;
        float horizontalMargin = 0;
        float verticalMargin = 0;
        float dimAmount = 0;
    };

    /// What a dialog window does with the input it alone may handle.
    struct WindowCallbacks {
        std::function<void()> onTouchOutside;  // a DOWN outside the window's frame
        std::function<void()> onBackKey;
    };

    /// One toast as it came on screen, for hosts and tests to query.
    struct ToastRecord {
        std::string text;  // a text toast's text; empty for a custom view
        std::weak_ptr<View> view;  // the view shown (the text bubble or the custom view)
        bool customView = false;
        std::int64_t shownAtMs = 0;
        std::int64_t durationMs = 0;
        RectF frame;  // screen coordinates, as first laid out
    };

    WindowManager(Looper& looper, float screenWidth, float screenHeight);
    ~WindowManager() override;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    Looper& looper() const { return *looper_; }
    float screenWidth() const { return screenWidth_; }
    float screenHeight() const { return screenHeight_; }
    /// Every window is laid out again at the next frame.
    void setScreenSize(float width, float height);

    /// The activity's content frame that screens add to: screen-sized, children MATCH x MATCH
    /// by default.
    FrameLayout& contentView() { return *content_; }
    std::shared_ptr<FrameLayout> contentViewPtr() { return content_; }

    /// Bottom to top: content, showing dialogs in show order, the toast on screen.
    std::vector<const Window*> windows() const;
    /// Routes one touch in screen coordinates. A gesture stays with the window its DOWN went to.
    /// A showing dialog takes every touch; those outside its frame reach no window. Toasts take
    /// none. True when a view consumed it (or a dialog swallowed it).
    bool dispatchTouch(const MotionEvent& screenEvent);
    /// The back key: the topmost showing dialog gets it. False when there is none.
    bool dispatchBackKey();

    /// Measures and lays out every window whose tree asked for it, then draws every window at
    /// looper().now(); animations advance here.
    void runFrame();
    /// Asks for a frame: now, or FRAME_INTERVAL_MS later when asked while drawing (an animation
    /// running). Requests coalesce into one frame.
    void scheduleTraversal() override;
    bool isFramePending() const { return frameTask_ != 0; }
    /// Frames run so far.
    std::int64_t frameCount() const { return frameCount_; }

    // Windows of dialogs and toasts; screens use Dialog and Toast rather than these.
    /// `root` must have no parent and not be a window already (ToolkitError). `owner` is kept
    /// alive while the window is on screen.
    void addWindow(Window::Kind kind, ViewPtr root, WindowParams params, WindowCallbacks callbacks = {},
        std::shared_ptr<void> owner = nullptr);
    void updateWindow(const View* root, WindowParams params);
    /// Takes the window off the screen at once; nothing if it is not a window.
    void removeWindow(const View* root);
    /// A hidden window stays added but is neither drawn, listed nor touched.
    void setWindowHidden(const View* root, bool hidden);
    bool hasWindow(const View* root) const;

    // Toasts: one on screen at a time, the others wait in show order.
    void enqueueToast(std::shared_ptr<Toast> toast);
    /// Hides the toast now if it is on screen (the next one follows), or drops it from the queue.
    void cancelToast(const Toast* toast);
    const Toast* currentToast() const { return currentToast_.get(); }
    std::size_t queuedToastCount() const { return toastQueue_.size(); }
    const std::vector<ToastRecord>& toastHistory() const { return toastHistory_; }

private:
    struct Entry {
        Window window;
        WindowParams params;
        WindowCallbacks callbacks;
        std::shared_ptr<void> owner;
        bool hidden = false;
        bool placed = false;
        std::int64_t order = 0;
    };

    Entry* find(const View* root) const;
    std::vector<Entry*> visibleEntries() const;
    /// The same into `out`, which is emptied first (a frame reuses one list for its rounds).
    void visibleEntries(std::vector<Entry*>& out) const;
    void layoutWindow(Entry& entry);
    void showNextToast();
    void hideCurrentToast();

    Looper* looper_;
    float screenWidth_;
    float screenHeight_;
    // The content frame needs a context of its own: the window manager exists before any.
    Resources ownResources_;
    FixedWidthTextMeasurer ownText_;
    Context ownContext_;
    std::shared_ptr<FrameLayout> content_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::int64_t nextOrder_ = 0;

    Looper::TaskId frameTask_ = 0;
    std::int64_t frameTaskTime_ = 0;
    bool inLayout_ = false;
    bool inDraw_ = false;
    std::int64_t frameCount_ = 0;

    std::weak_ptr<View> gestureRoot_;
    bool gestureActive_ = false;

    std::deque<std::shared_ptr<Toast>> toastQueue_;
    std::shared_ptr<Toast> currentToast_;
    ViewPtr currentToastView_;
    Looper::TaskId toastHideTask_ = 0;
    std::vector<ToastRecord> toastHistory_;
};

}  // namespace tk
