#include "hostviews/HostViews.h"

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

namespace hostviews {

std::shared_ptr<opsui::host::HomeAdapter> HostViews::makeHomeAdapter(tk::Context* context, const std::string& functionName) {
    return std::make_shared<HomeAdapter>(context, functionName, *calls_);
}
std::shared_ptr<opsui::host::HorizontalListView> HostViews::makeHorizontalListView(tk::Context& context) {
    return std::make_shared<HorizontalListView>(context);
}
std::shared_ptr<opsui::host::TabHorizontalListView> HostViews::makeTabHorizontalListView(tk::Context& context) {
    return std::make_shared<TabHorizontalListView>(context, calls_);
}
std::shared_ptr<opsui::host::HtmlTextView> HostViews::makeHtmlTextView(tk::Context& context) {
    return std::make_shared<HtmlTextView>(context, calls_);
}
std::shared_ptr<opsui::host::VTPageAdapter> HostViews::makeVTPageAdapter(std::vector<tk::ViewPtr> views) {
    return std::make_shared<VTPageAdapter>(std::move(views));
}
std::shared_ptr<opsui::host::ViewPagerTask> HostViews::makeViewPagerTask(int periodMillis, std::shared_ptr<tk::ViewPager> pager) {
    return std::make_shared<ViewPagerTask>(periodMillis, pager);
}
namespace {

// The host's timer takes whole 64-bit milliseconds; a time from the host's data may lie beyond
// them (or be no number), so it is held at the nearest end, and a non-number counts as 0.
std::int64_t saturatedMillis(double millis) {
    if (std::isnan(millis)) return 0;
    constexpr double top = 9223372036854774784.0;  // the largest double below 2^63
    if (millis >= top) return std::numeric_limits<std::int64_t>::max();
    if (millis <= -top) return std::numeric_limits<std::int64_t>::min();
    return std::llround(millis);
}

}  // namespace

std::shared_ptr<opsui::host::myTimerUpTimer> HostViews::makeMyTimerUpTimer(double startMillis, double stepMillis) {
    return std::make_shared<myTimerUpTimer>(
        saturatedMillis(startMillis), saturatedMillis(stepMillis), *looper_);
}
std::shared_ptr<tk::ImageView> HostViews::makeCircularImageView(tk::Context& context) {
    return std::make_shared<CircularImageView>(context);
}
std::shared_ptr<opsui::host::HorizontalProgressBar> HostViews::makeHorizontalProgressBar(tk::Context& context) {
    return std::make_shared<HorizontalProgressBar>(context);
}
std::shared_ptr<tk::TextView> HostViews::makeTimerTextView(tk::Context& context, const opsui::host::Value& attributes) {
    return std::make_shared<TimerTextView>(context, attributes);
}

// Out of line: an inline constructor makes every including file instantiate the destructors of
// the members (and the class's own, through its virtual table).
HostViews::HostViews(opsui::host::NamedFunctions& calls, tk::Looper& looper) : calls_(&calls), looper_(&looper) {}

}  // namespace hostviews
