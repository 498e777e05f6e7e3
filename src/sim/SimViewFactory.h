/*
 * Declares the factory through which views are asked for by interface, so callers need no concrete
 * view header. It holds the host and one small forwarding object that the module-calling views
 * share. Both refer to the same host and own nothing of it.
 */
#pragma once
// Makes the host's own views for the simulated host.

#include "hostapi/HostViewFactory.h"
#include "hostapi/NamedFunctions.h"

namespace sim {

class SimHost;

class SimViewFactory final : public opsui::host::HostViewFactory {
public:
    // Both members are set from the same host, which must outlive the factory; the constructor
    // stores its address and makes no call on it.
    explicit SimViewFactory(SimHost& host) : host_(&host), calls_(host) {}

    // Takes the context as a pointer where the other makers take a reference, and passes it on
    // without checking it for null.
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
    // Held by value, so its address is fixed for the factory's lifetime. Views are handed that
    // address, which ties their module calls to this object.
    ModuleCalls calls_;
};

}  // namespace sim
