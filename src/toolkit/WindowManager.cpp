/*
 * Keeps a list of top-level view trees (one content tree, dialogs and toasts), lays them out,
 * draws them and routes input to them. Changes go through scheduleTraversal, which keeps at most
 * one frame task on the looper; runFrame then lays out the visible windows and draws each into its
 * own display list. The frame rectangle stored by layout is also what touch dispatch uses to shift
 * events into a window's coordinates. Layout, drawing, touches and the back key share one stacking
 * order, taken from visibleEntries. Toasts wait in a queue and become windows one at a time, each
 * hidden by a delayed task that brings up the next.
 */
#include "toolkit/WindowManager.h"

#include <algorithm>

#include "toolkit/Toast.h"
#include "toolkit/ToolkitError.h"

namespace tk {
namespace {

DisplayMetrics ownMetrics(float w, float h) {
    DisplayMetrics m;
    m.widthPixels = w;
    m.heightPixels = h;
    return m;
}

// A size of zero or more is taken as it is, even beyond the screen; any negative size other than
// MATCH_PARENT lets the view choose, up to the screen size.
MeasureSpec windowSpec(float size, float screen) {
    if (size >= 0) return MeasureSpec::exactly(size);
    if (size == MATCH_PARENT) return MeasureSpec::exactly(screen);
    return MeasureSpec::atMost(screen);
}

// With size 200, offset 50 and screen 1000, the result is 50 for `before`, 750 for `after` and 450
// when centred. The offset therefore always pushes away from the edge the window is tied to.
float placeOnAxis(int axisGravity, int before, int after, float offset, float size, float screen) {
    float pos = 0;
    if (axisGravity == before) {
        pos = offset;
    } else if (axisGravity == after) {
        pos = screen - size - offset;
    } else {
        // Centre (also when no gravity is given on this axis): the offset moves right or down.
        pos = (screen - size) / 2 + offset;
    }
    // std::clamp needs its upper bound to be no less than its lower one, so a window larger than
    // the screen is handled apart and starts at 0.
    if (size <= screen) pos = std::clamp(pos, 0.0f, screen - size);
    else pos = 0;
    return pos;
}

}  // namespace

WindowManager::WindowManager(Looper& looper, float screenWidth, float screenHeight)
    : looper_(&looper), screenWidth_(screenWidth), screenHeight_(screenHeight),
      ownContext_(looper, ownResources_, *this, ownText_, ownMetrics(screenWidth, screenHeight), ""),
      content_(std::make_shared<FrameLayout>(ownContext_)) {
    // The content window is entered by hand and keeps default params, since layoutWindow gives it
    // the whole screen without reading them.
    auto entry = std::make_unique<Entry>();
    entry->window.kind = Window::Kind::Content;
    entry->window.root = content_;
    entry->order = nextOrder_++;
    content_->setLayoutParams({MATCH_PARENT, MATCH_PARENT, LayoutParams::Kind::Frame});
    content_->setAttachInfo(this);
    entries_.push_back(std::move(entry));
}

WindowManager::~WindowManager() {
    // Both tasks capture `this`, so they must not run once the object has gone.
    if (frameTask_ != 0) looper_->cancel(frameTask_);
    if (toastHideTask_ != 0) looper_->cancel(toastHideTask_);
    frameTask_ = 0;
    toastHideTask_ = 0;
    // Views that outlive the window manager must not call back into it.
    for (auto& entry : entries_) entry->window.root->setAttachInfo(nullptr);
    // The entries move to a local so that entries_ is already empty when they and their owners are
    // destroyed; an owner whose destructor calls removeWindow then finds nothing and returns.
    auto entries = std::move(entries_);
    entries_.clear();
    toastQueue_.clear();
    currentToast_.reset();
    currentToastView_.reset();
}

void WindowManager::setScreenSize(float width, float height) {
    screenWidth_ = width;
    screenHeight_ = height;
    ownContext_.setDisplayMetrics(ownMetrics(width, height));
    for (auto& entry : entries_) entry->window.root->requestLayout();
    scheduleTraversal();
}

// Entries are held by unique_ptr, so the returned pointer survives growth of the list and stays
// valid until that window is removed.
WindowManager::Entry* WindowManager::find(const View* root) const {
    for (const auto& entry : entries_) {
        if (entry->window.root.get() == root) return entry.get();
    }
    return nullptr;
}

bool WindowManager::hasWindow(const View* root) const { return find(root) != nullptr; }

std::vector<WindowManager::Entry*> WindowManager::visibleEntries() const {
    std::vector<Entry*> out;
    visibleEntries(out);
    return out;
}

// Fills `out` from back to front: content, then dialogs, then toasts, each kind in the order
// added. A dialog added after a toast still comes before it here, and so is drawn beneath it.
void WindowManager::visibleEntries(std::vector<Entry*>& out) const {
    out.clear();
    out.reserve(entries_.size());
    for (auto kind : {Window::Kind::Content, Window::Kind::Dialog, Window::Kind::Toast}) {
        for (const auto& entry : entries_) {
            if (entry->window.kind == kind && !entry->hidden) out.push_back(entry.get());
        }
    }
}

std::vector<const WindowManager::Window*> WindowManager::windows() const {
    const std::vector<Entry*> entries = visibleEntries();
    std::vector<const Window*> out;
    out.reserve(entries.size());
    for (Entry* entry : entries) out.push_back(&entry->window);
    return out;
}

void WindowManager::addWindow(Window::Kind kind, ViewPtr root, WindowParams params, WindowCallbacks callbacks,
    std::shared_ptr<void> owner) {
    // All checks come before any change, so a throw leaves the list as it was. Duplicates are
    // refused because find identifies a window by its root alone.
    if (!root) throw ToolkitError("addWindow: null root");
    if (root->parent() != nullptr) throw ToolkitError("addWindow: the view already has a parent: " + root->describe());
    if (find(root.get()) != nullptr) throw ToolkitError("addWindow: the view is already a window: " + root->describe());
    auto entry = std::make_unique<Entry>();
    entry->window.kind = kind;
    entry->window.root = root;
    entry->window.dimAmount = params.dimAmount;
    entry->params = params;
    entry->callbacks = std::move(callbacks);
    // Keeps the owner alive for as long as the window is listed, even if nobody else holds it.
    entry->owner = std::move(owner);
    entry->order = nextOrder_++;
    entries_.push_back(std::move(entry));
    // The entry is listed first, so anything that attaching or the layout request sets off can
    // already find this window.
    root->setAttachInfo(this);
    root->requestLayout();
}

void WindowManager::updateWindow(const View* root, WindowParams params) {
    Entry* entry = find(root);
    if (entry == nullptr) return;
    entry->params = params;
    entry->window.dimAmount = params.dimAmount;
    // New params do not make the view itself ask for layout; clearing `placed` makes runFrame
    // measure and position the window again.
    entry->placed = false;
    scheduleTraversal();
}

// Unknown roots and the content window are ignored, so calling this twice for one window does no
// harm.
void WindowManager::removeWindow(const View* root) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
        [root](const auto& e) { return e->window.root.get() == root && e->window.kind != Window::Kind::Content; });
    if (it == entries_.end()) return;
    // The entry may hold the last reference to its owner; let it go only after the list is fixed.
    std::unique_ptr<Entry> removed = std::move(*it);
    entries_.erase(it);
    removed->window.root->setAttachInfo(nullptr);
    // With the gesture's root cleared, dispatchTouch swallows the remaining events of the gesture
    // instead of passing them to a window behind.
    if (auto g = gestureRoot_.lock(); g && g.get() == root) gestureRoot_.reset();
    scheduleTraversal();
}

void WindowManager::setWindowHidden(const View* root, bool hidden) {
    Entry* entry = find(root);
    if (entry == nullptr || entry->hidden == hidden) return;
    entry->hidden = hidden;
    // Frames pass over hidden windows, so the last layout may be out of date by the time this one
    // is shown again.
    if (!hidden) entry->window.root->requestLayout();
    scheduleTraversal();
}

// A Down chooses the window, and later events follow that same root until Up or Cancel, even when
// they leave its frame. Returns whether the event was consumed.
bool WindowManager::dispatchTouch(const MotionEvent& screenEvent) {
    using A = MotionEvent::Action;
    MotionEvent event = screenEvent;
    // Taken before x and y are shifted into the window's own coordinates.
    event.rawX = screenEvent.x;
    event.rawY = screenEvent.y;

    if (event.action == A::Down) {
        // After a touch outside a dialog this stays empty while gestureActive_ is true, which is
        // how the later events of that gesture are recognised and swallowed.
        gestureRoot_.reset();
        gestureActive_ = true;
        auto entries = visibleEntries();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            Entry& entry = **it;
            // Toasts take no touches; the windows beneath them get the event.
            if (entry.window.kind == Window::Kind::Toast) continue;
            const RectF& f = entry.window.frame;
            if (entry.window.kind == Window::Kind::Dialog && !f.contains(event.x, event.y)) {
                // Modal: the touch is the dialog's even outside it; the windows behind get nothing.
                auto outside = entry.callbacks.onTouchOutside;
                if (outside) outside();
                return true;
            }
            // A strong reference keeps the view alive if its handler removes the window.
            ViewPtr root = entry.window.root;
            gestureRoot_ = root;
            return root->dispatchTouchEvent(event.offset(-f.left, -f.top));
        }
        return false;
    }

    if (!gestureActive_) return false;
    // Cleared before dispatch, so the closing event is still delivered but a stray one after it is
    // not.
    if (event.action == A::Up || event.action == A::Cancel) gestureActive_ = false;
    ViewPtr root = gestureRoot_.lock();
    if (!root) return true;  // swallowed outside a dialog, or the window has gone
    Entry* entry = find(root.get());
    if (entry == nullptr) return false;
    const RectF& f = entry->window.frame;
    return root->dispatchTouchEvent(event.offset(-f.left, -f.top));
}

// Only the topmost visible dialog is asked. It consumes the key even without a callback; false
// means that no dialog is showing.
bool WindowManager::dispatchBackKey() {
    auto entries = visibleEntries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if ((*it)->window.kind != Window::Kind::Dialog) continue;
        auto back = (*it)->callbacks.onBackKey;
        if (back) back();
        return true;
    }
    return false;
}

void WindowManager::layoutWindow(Entry& entry) {
    View& root = *entry.window.root;
    if (entry.window.kind == Window::Kind::Content) {
        root.measure(MeasureSpec::exactly(screenWidth_), MeasureSpec::exactly(screenHeight_));
        root.layout(0, 0, screenWidth_, screenHeight_);
        entry.window.frame = root.frame();
        entry.placed = true;
        return;
    }
    const WindowParams& p = entry.params;
    root.measure(windowSpec(p.width, screenWidth_), windowSpec(p.height, screenHeight_));
    const float w = root.measuredWidth();
    const float h = root.measuredHeight();
    // Margins are fractions of the screen and add to the pixel offset. On a screen 800 high, y 20
    // and verticalMargin 0.1 give an offset of 100, so a window 60 high with BOTTOM gravity has
    // its top at 640.
    const float left = placeOnAxis(p.gravity & Gravity::HORIZONTAL_GRAVITY_MASK, Gravity::LEFT, Gravity::RIGHT,
        p.x + p.horizontalMargin * screenWidth_, w, screenWidth_);
    const float top = placeOnAxis(p.gravity & Gravity::VERTICAL_GRAVITY_MASK, Gravity::TOP, Gravity::BOTTOM,
        p.y + p.verticalMargin * screenHeight_, h, screenHeight_);
    root.layout(left, top, left + w, top + h);
    entry.window.frame = root.frame();
    entry.placed = true;
}

void WindowManager::runFrame() {
    // This frame does the work of any pending one, so a direct call leaves no second frame behind.
    if (frameTask_ != 0) {
        looper_->cancel(frameTask_);
        frameTask_ = 0;
    }
    // A layout may ask for another (a list adding rows, a pager adding pages); settle it within
    // this frame, a few rounds at most.
    inLayout_ = true;
    // One list for the frame's rounds and its drawing, each taken afresh.
    std::vector<Entry*> entries;
    for (int round = 0; round < 3; ++round) {
        bool any = false;
        visibleEntries(entries);
        for (Entry* entry : entries) {
            if (!entry->placed || entry->window.root->isLayoutRequested()) {
                layoutWindow(*entry);
                any = true;
            }
        }
        // For example, round one lays out a list that adds rows, round two lays it out again, and
        // round three finds nothing to do and stops.
        if (!any) break;
    }
    inLayout_ = false;

    // While this is set, a request for another frame is put off by FRAME_INTERVAL_MS; otherwise a
    // view that asks for redrawing as it draws would run frames back to back.
    inDraw_ = true;
    // One time for all windows, so that animations in different windows agree within a frame.
    const std::int64_t now = looper_->now();
    visibleEntries(entries);
    for (Entry* entry : entries) {
        entry->window.displayList.ops.clear();
        ViewPtr root = entry->window.root;
        root->draw(entry->window.displayList, now);
    }
    inDraw_ = false;
    ++frameCount_;
}

void WindowManager::scheduleTraversal() {
    if (inLayout_) return;  // the layout rounds under way pick the request up
    const std::int64_t now = looper_->now();
    std::int64_t when = inDraw_ ? now + FRAME_INTERVAL_MS : now;
    if (frameTask_ != 0) {
        // The pending frame is early enough to cover this request. Only an earlier time replaces
        // it.
        if (frameTaskTime_ <= when) return;
        looper_->cancel(frameTask_);  // a change outside a frame is drawn now, not at the next tick
    }
    frameTaskTime_ = when;
    frameTask_ = looper_->postAt(when, [this] {
        // Cleared first, so that runFrame does not cancel the task now running and a request made
        // while drawing can post a new one.
        frameTask_ = 0;
        runFrame();
    });
}

// A toast already showing or waiting is not queued twice; once hidden, it may be queued again.
void WindowManager::enqueueToast(std::shared_ptr<Toast> toast) {
    if (!toast) return;
    if (toast == currentToast_) return;
    if (std::find(toastQueue_.begin(), toastQueue_.end(), toast) != toastQueue_.end()) return;
    toastQueue_.push_back(std::move(toast));
    showNextToast();
}

// Cancelling the toast on screen brings up the next one at once; a waiting toast is just dropped
// from the queue.
void WindowManager::cancelToast(const Toast* toast) {
    if (toast == nullptr) return;
    if (currentToast_.get() == toast) {
        hideCurrentToast();
        return;
    }
    auto it = std::find_if(toastQueue_.begin(), toastQueue_.end(), [toast](const auto& t) { return t.get() == toast; });
    if (it != toastQueue_.end()) toastQueue_.erase(it);
}

void WindowManager::showNextToast() {
    while (!currentToast_ && !toastQueue_.empty()) {
        auto toast = toastQueue_.front();
        toastQueue_.pop_front();
        ViewPtr view = toast->windowView();
        // A view that sits in another tree or window cannot be a toast; that toast is skipped.
        if (!view || view->parent() != nullptr || find(view.get()) != nullptr) continue;
        currentToast_ = toast;
        currentToastView_ = view;
        addWindow(Window::Kind::Toast, view, toast->windowParams());
        Entry* entry = find(view.get());
        // Laid out now rather than in the next frame, because the history record below needs the
        // final frame rectangle.
        layoutWindow(*entry);
        ToastRecord record;
        record.text = toast->hasCustomView() ? std::string() : toast->text();
        record.view = view;
        record.customView = toast->hasCustomView();
        record.shownAtMs = looper_->now();
        record.durationMs = toast->durationMs();
        record.frame = entry->window.frame;
        toastHistory_.push_back(std::move(record));
        toastHideTask_ = looper_->postDelayed([this] {
            // The task is already running, so its id is cleared to keep hideCurrentToast from
            // cancelling it.
            toastHideTask_ = 0;
            hideCurrentToast();
        }, toast->durationMs());
    }
}

void WindowManager::hideCurrentToast() {
    if (toastHideTask_ != 0) {
        looper_->cancel(toastHideTask_);
        toastHideTask_ = 0;
    }
    // The window goes while currentToast_ is still set, so a toast queued during removal only
    // waits. Both references must be cleared before showNextToast, which does nothing while a
    // toast is current.
    if (currentToastView_) removeWindow(currentToastView_.get());
    currentToastView_.reset();
    currentToast_.reset();
    showNextToast();
}

}  // namespace tk
