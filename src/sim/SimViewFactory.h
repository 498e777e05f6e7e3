#pragma once
// Makes the host's own views for the simulated host.

#include "module/host/HostViewFactory.h"
#include "module/host/NamedFunctions.h"

namespace sim {

class SimHost;

class SimViewFactory final : public opsui::host::HostViewFactory {
public:
    explicit SimViewFactory(SimHost& host) : host_(&host), calls_(host) {}

    std::shared_ptr<hostviews::HomeAdapter> makeHomeAdapter(tk::Context* context, const std::string& functionName) override;
    std::shared_ptr<hostviews::HorizontalListView> makeHorizontalListView(tk::Context& context) override;
    std::shared_ptr<hostviews::TabHorizontalListView> makeTabHorizontalListView(tk::Context& context) override;
    std::shared_ptr<hostviews::HtmlTextView> makeHtmlTextView(tk::Context& context) override;
    std::shared_ptr<hostviews::VTPageAdapter> makeVTPageAdapter(std::vector<tk::ViewPtr> views) override;
    std::shared_ptr<hostviews::ViewPagerTask> makeViewPagerTask(int periodMillis, std::shared_ptr<tk::ViewPager> pager) override;
    std::shared_ptr<hostviews::myTimerUpTimer> makeMyTimerUpTimer(double startMillis, double stepMillis) override;
    std::shared_ptr<hostviews::CircularImageView> makeCircularImageView(tk::Context& context) override;
    std::shared_ptr<hostviews::HorizontalProgressBar> makeHorizontalProgressBar(tk::Context& context) override;
    std::shared_ptr<hostviews::TimerTextView> makeTimerTextView(tk::Context& context, const opsui::host::Value& attributes) override;

private:
    /// What the host views call the module through: the host's recorded calls by name (an
    /// error is recorded and gives absent).
    class ModuleCalls final : public opsui::host::NamedFunctions {
    public:
        explicit ModuleCalls(SimHost& host) : host_(&host) {}
        opsui::host::Value callByName(const std::string& name, std::vector<opsui::host::Value> args) override;

    private:
        SimHost* host_;
    };

    SimHost* host_;
    ModuleCalls calls_;
};

}  // namespace sim
