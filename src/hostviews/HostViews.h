#pragma once
// The host's own views on the toolkit, made as a host hands them to the module: lists and adapters
// that call the module by name through `calls`, and timers that run on `looper`. Both must
// outlive the factory and every view it made.

#include "hostapi/HostViewFactory.h"
#include "hostapi/NamedFunctions.h"

namespace tk {
class Looper;
}

namespace hostviews {

class HostViews final : public opsui::host::HostViewFactory {
public:
    HostViews(opsui::host::NamedFunctions& calls, tk::Looper& looper);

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
    opsui::host::NamedFunctions* calls_;
    tk::Looper* looper_;
};

}  // namespace hostviews
