#pragma once
// Makes the host's own views and adapters. Views are made with the host's context and placed like
// any other view; the adapter may be made with no context as long as it gets no data. The host
// implements the interfaces of HostViews.h; round images and timer texts add nothing to the
// toolkit's image and text views.

#include <memory>
#include <string>
#include <vector>

#include "hostapi/HostViews.h"
#include "hostapi/Value.h"
#include "toolkit/ImageView.h"
#include "toolkit/TextView.h"
#include "toolkit/View.h"

namespace tk {
class Context;
class ViewPager;
}  // namespace tk


namespace opsui::host {

class HostViewFactory {
public:
    virtual ~HostViewFactory() = default;
    /// A list adapter that asks the module function `functionName` for every item view.
    virtual std::shared_ptr<HomeAdapter> makeHomeAdapter(tk::Context* context, const std::string& functionName) = 0;
    virtual std::shared_ptr<HorizontalListView> makeHorizontalListView(tk::Context& context) = 0;
    virtual std::shared_ptr<TabHorizontalListView> makeTabHorizontalListView(tk::Context& context) = 0;
    virtual std::shared_ptr<HtmlTextView> makeHtmlTextView(tk::Context& context) = 0;
    /// A page adapter showing each view as one page, in order.
    virtual std::shared_ptr<VTPageAdapter> makeVTPageAdapter(std::vector<tk::ViewPtr> views) = 0;
    /// A task advancing `pager` every `periodMillis` virtual milliseconds once started.
    virtual std::shared_ptr<ViewPagerTask> makeViewPagerTask(int periodMillis, std::shared_ptr<tk::ViewPager> pager) = 0;
    /// A count-up clock from `startMillis`, ticking every `stepMillis`, on the host's looper.
    virtual std::shared_ptr<myTimerUpTimer> makeMyTimerUpTimer(double startMillis, double stepMillis) = 0;
    virtual std::shared_ptr<tk::ImageView> makeCircularImageView(tk::Context& context) = 0;
    virtual std::shared_ptr<HorizontalProgressBar> makeHorizontalProgressBar(tk::Context& context) = 0;
    /// `attributes` may be absent.
    virtual std::shared_ptr<tk::TextView> makeTimerTextView(tk::Context& context, const Value& attributes) = 0;
};

}  // namespace opsui::host
