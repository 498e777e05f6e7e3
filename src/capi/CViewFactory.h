#pragma once
// The host's own views, made inside the library for a host that loads the module through the C
// interface: they call the module by name through `calls`, and time on `looper`.

#include <functional>

#include "hostapi/HostViewFactory.h"
#include "hostapi/NamedFunctions.h"

namespace tk {
class Looper;
}

namespace capi {

class CViewFactory final : public opsui::host::HostViewFactory {
public:
    /// Calls a module function by name; an error is reported by whoever gives it and gives absent.
    using Calls = std::function<opsui::host::Value(const std::string& name, std::vector<opsui::host::Value> args)>;

    CViewFactory(Calls calls, tk::Looper& looper) : calls_(std::move(calls)), looper_(&looper) {}

    std::shared_ptr<opsui::host::HomeAdapter> makeHomeAdapter(tk::Context* context, const std::string& functionName) override;
    std::shared_ptr<opsui::host::HorizontalListView> makeHorizontalListView(tk::Context& context) override;
    std::shared_ptr<opsui::host::TabHorizontalListView> makeTabHorizontalListView(tk::Context& context) override;
    std::shared_ptr<opsui::host::HtmlTextView> makeHtmlTextView(tk::Context& context) override;
    std::shared_ptr<opsui::host::VTPageAdapter> makeVTPageAdapter(std::vector<tk::ViewPtr> views) override;
    std::shared_ptr<opsui::host::ViewPagerTask> makeViewPagerTask(int periodMillis, std::shared_ptr<tk::ViewPager> pager) override;
    std::shared_ptr<opsui::host::myTimerUpTimer> makeMyTimerUpTimer(double startMillis, double stepMillis) override;
    std::shared_ptr<tk::ImageView> makeCircularImageView(tk::Context& context) override;
    std::shared_ptr<opsui::host::HorizontalProgressBar> makeHorizontalProgressBar(tk::Context& context) override;
    std::shared_ptr<tk::TextView> makeTimerTextView(tk::Context& context, const opsui::host::Value& attributes) override;

private:
    class ModuleCalls final : public opsui::host::NamedFunctions {
    public:
        explicit ModuleCalls(Calls& calls) : calls_(&calls) {}
        opsui::host::Value callByName(const std::string& name, std::vector<opsui::host::Value> args) override {
            return (*calls_)(name, std::move(args));
        }

    private:
        Calls* calls_;
    };

    Calls calls_;
    ModuleCalls named_{calls_};
    tk::Looper* looper_;
};

}  // namespace capi
