#include "capi/CViewFactory.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "hostviews/CircularImageView.h"
#include "hostviews/HomeAdapter.h"
#include "hostviews/HorizontalListView.h"
#include "hostviews/HorizontalProgressBar.h"
#include "hostviews/HtmlTextView.h"
#include "hostviews/TabHorizontalListView.h"
#include "hostviews/TimerTextView.h"
#include "hostviews/VTPageAdapter.h"
#include "hostviews/ViewPagerTask.h"
#include "hostviews/myTimerUpTimer.h"

namespace capi {

std::shared_ptr<opsui::host::HomeAdapter> CViewFactory::makeHomeAdapter(tk::Context* context, const std::string& functionName) {
    return std::make_shared<hostviews::HomeAdapter>(context, functionName, named_);
}
std::shared_ptr<opsui::host::HorizontalListView> CViewFactory::makeHorizontalListView(tk::Context& context) {
    return std::make_shared<hostviews::HorizontalListView>(context);
}
std::shared_ptr<opsui::host::TabHorizontalListView> CViewFactory::makeTabHorizontalListView(tk::Context& context) {
    return std::make_shared<hostviews::TabHorizontalListView>(context, &named_);
}
std::shared_ptr<opsui::host::HtmlTextView> CViewFactory::makeHtmlTextView(tk::Context& context) {
    return std::make_shared<hostviews::HtmlTextView>(context, &named_);
}
std::shared_ptr<opsui::host::VTPageAdapter> CViewFactory::makeVTPageAdapter(std::vector<tk::ViewPtr> views) {
    return std::make_shared<hostviews::VTPageAdapter>(std::move(views));
}
std::shared_ptr<opsui::host::ViewPagerTask> CViewFactory::makeViewPagerTask(int periodMillis, std::shared_ptr<tk::ViewPager> pager) {
    return std::make_shared<hostviews::ViewPagerTask>(periodMillis, pager);
}

namespace {

// The timer takes whole 64-bit milliseconds; a time from the host's data may lie beyond them (or
// be no number), so it is held at the nearest end, and a non-number counts as 0.
std::int64_t saturatedMillis(double millis) {
    if (std::isnan(millis)) return 0;
    constexpr double top = 9223372036854774784.0;  // the largest double below 2^63
    if (millis >= top) return std::numeric_limits<std::int64_t>::max();
    if (millis <= -top) return std::numeric_limits<std::int64_t>::min();
    return std::llround(millis);
}

}  // namespace

std::shared_ptr<opsui::host::myTimerUpTimer> CViewFactory::makeMyTimerUpTimer(double startMillis, double stepMillis) {
    return std::make_shared<hostviews::myTimerUpTimer>(saturatedMillis(startMillis), saturatedMillis(stepMillis), *looper_);
}
std::shared_ptr<tk::ImageView> CViewFactory::makeCircularImageView(tk::Context& context) {
    return std::make_shared<hostviews::CircularImageView>(context);
}
std::shared_ptr<opsui::host::HorizontalProgressBar> CViewFactory::makeHorizontalProgressBar(tk::Context& context) {
    return std::make_shared<hostviews::HorizontalProgressBar>(context);
}
std::shared_ptr<tk::TextView> CViewFactory::makeTimerTextView(tk::Context& context, const opsui::host::Value& attributes) {
    return std::make_shared<hostviews::TimerTextView>(context, attributes);
}

}  // namespace capi
