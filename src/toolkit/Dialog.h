#pragma once
// A modal window above the one that made it, with a style (Resources::getStyle; an unknown id
// gives the default floating style). Held by shared_ptr; the window manager keeps a showing
// dialog alive. show() and dismiss() act at once, their listeners are posted. While showing it
// takes every touch on the screen: a DOWN outside its frame cancels it when it is cancelable and
// canceled-on-touch-outside (on the DOWN, not the UP), and is swallowed otherwise.
// The window has no title bar whatever the style says.

#include <functional>
#include <memory>

#include "toolkit/FrameLayout.h"
#include "toolkit/LayoutParams.h"
#include "toolkit/Resources.h"
#include "toolkit/View.h"
#include "toolkit/WindowManager.h"

namespace tk {

class Context;

class Dialog : public std::enable_shared_from_this<Dialog> {
public:
    using Listener = std::function<void(Dialog&)>;

    Dialog(Context& context, int styleId);
    virtual ~Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    Context& context() const { return *context_; }
    const DialogStyle& style() const { return style_; }

    /// The view fills the window's content frame (MATCH x MATCH).
    void setContentView(ViewPtr view);
    /// The view sized by `params` (px, MATCH_PARENT or WRAP_CONTENT) inside the content frame;
    /// a WRAP window becomes that size plus the style background's padding.
    void setContentView(ViewPtr view, LayoutParams params);
    const ViewPtr& contentView() const { return content_; }
    /// The window's root: a frame with the style's background around the content.
    FrameLayout& decorView() { return *decor_; }
    const std::shared_ptr<FrameLayout>& decorViewPtr() const { return decor_; }

    /// Adds the window (the first time also runs onCreate); isShowing() is true on return and the
    /// show listener is posted. A showing dialog stays as it is; a hidden one becomes visible.
    void show();
    /// Removes the window at once and posts the dismiss listener; nothing if not added.
    void dismiss();
    /// Posts the cancel listener (once per showing), then dismiss().
    void cancel();
    /// Keeps the window but takes it off the screen; isShowing() is false until show().
    void hide();
    bool isShowing() const { return added_ && !hidden_; }

    /// False also stops cancelling by an outside touch and by the back key.
    void setCancelable(bool cancelable) { cancelable_ = cancelable; }
    bool isCancelable() const { return cancelable_; }
    /// True also makes the dialog cancelable. Default: the style's closeOnTouchOutside.
    void setCanceledOnTouchOutside(bool cancel);
    bool canceledOnTouchOutside() const { return canceledOnTouchOutside_; }
    void setOnDismissListener(Listener listener) { dismissListener_ = std::move(listener); }
    void setOnCancelListener(Listener listener) { cancelListener_ = std::move(listener); }
    void setOnShowListener(Listener listener) { showListener_ = std::move(listener); }

    /// The window's size: px, MATCH_PARENT (the screen) or WRAP_CONTENT. Default: WRAP x WRAP
    /// for a floating style, MATCH x MATCH otherwise.
    void setLayout(float width, float height);
    /// Window gravity (default CENTER) and offsets in px from the edge it names.
    void setGravity(int gravity);
    void setPosition(float x, float y);
    const WindowManager::WindowParams& windowParams() const { return params_; }
    /// The back key: cancels a cancelable dialog.
    void onBackPressed();

protected:
    /// Runs once, at the first show(), before the window is added.
    virtual void onCreate() {}

private:
    void touchedOutside();
    void updateWindow();
    void postListener(const Listener& listener);

    Context* context_;
    DialogStyle style_;
    std::shared_ptr<FrameLayout> decor_;
    ViewPtr content_;
    WindowManager::WindowParams params_;
    bool created_ = false;
    bool added_ = false;
    bool hidden_ = false;
    bool canceled_ = false;
    bool cancelable_ = true;
    bool canceledOnTouchOutside_ = false;
    Listener dismissListener_;
    Listener cancelListener_;
    Listener showListener_;
};

}  // namespace tk
