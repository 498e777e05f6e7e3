#pragma once
// The module on the simulated host with its prompts at hand: the tip dialog, the reward-claimed
// screen and the store toast, each reached through the module's routes, and the windows on
// screen. The device is the 1136 x 640 design screen at density 2 unless a test loads another.

#include <stdexcept>
#include <string>

#include "ActivitiesHarness.h"
#include "module/prompts/RewardScreen.h"
#include "module/prompts/StoreToast.h"
#include "module/prompts/TipDialog.h"
#include "module/prompts/CommDialogTypeModel.h"
#include "toolkit/Dialog.h"

namespace opsui::test {

class PromptsHarness : public ActivitiesHarness {
protected:
    /// A module with metrics and identifiers taken, on a device of that size.
    void loadPrompts(Json fixture = Json::object()) {
        load(fixture);
        call("loadScreenDpiAndResource", {ctx()});
    }
    template <class T, class R>
    static T& screen(const std::shared_ptr<R>& route) {
        auto* s = dynamic_cast<T*>(route.get());
        if (!s) throw std::logic_error("the module routes to another class");
        return *s;
    }
    TipDialog& tip() const { return screen<TipDialog>(module_->screens().tipDialog); }
    RewardScreen& reward() const { return screen<RewardScreen>(module_->screens().rewardScreen); }
    StoreToast& toast() const { return screen<StoreToast>(module_->screens().storeToast); }
    std::shared_ptr<tk::Dialog>& tipWindow() const { return module_->dialogs().VoPelTipDialog; }
    std::shared_ptr<tk::Dialog>& rewardWindow() const { return module_->dialogs().vopelBankCardGetDialog; }
    std::string& origin() const { return module_->transactions().ATTEND_ACT_TYPE; }

    /// The tip dialog made and set up by `setUp`, as a caller does it; settled.
    ProtectedCall showTip(const std::function<void()>& setUp) {
        const ProtectedCall result = tip().showTipDialog(ctx(), dir(), setUp);
        settle();
        return result;
    }
    /// How many windows of `kind` are on screen.
    int windowsOf(tk::WindowManager::Window::Kind kind) const {
        int n = 0;
        for (const tk::WindowManager::Window* w : host_->environment().windowManager().windows()) {
            if (w->kind == kind) ++n;
        }
        return n;
    }
    int dialogsOnScreen() const { return windowsOf(tk::WindowManager::Window::Kind::Dialog); }
    int toastsOnScreen() const { return windowsOf(tk::WindowManager::Window::Kind::Toast); }

    static bool visible(const tk::ViewPtr& view) { return view && view->visibility() == tk::Visibility::Visible; }
    static std::string textOf(const tk::ViewPtr& view) {
        auto* text = dynamic_cast<tk::TextView*>(view.get());
        return text ? text->text() : std::string("<no text view>");
    }
};

}  // namespace opsui::test
