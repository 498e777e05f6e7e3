/*
 * Builds the concrete hostviews classes and returns most of them as the host API's interface
 * types. The views that call back into the module do so by function name through calls_, which
 * forwards to the host's callModule. Timers run on the environment's looper, and their times are
 * first brought from double into the 64-bit range.
 */
#include "sim/SimViewFactory.h"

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
#include "sim/SimHost.h"

namespace sim {

// An empty result from callModule becomes a default Value, so a view gets a value back whether or
// not the call gave one.
opsui::host::Value SimViewFactory::ModuleCalls::callByName(const std::string& name, std::vector<opsui::host::Value> args) {
    auto result = host_->callModule(name, std::move(args));
    return result ? *result : opsui::host::Value();
}

std::shared_ptr<opsui::host::HomeAdapter> SimViewFactory::makeHomeAdapter(tk::Context* context, const std::string& functionName) {
    return std::make_shared<hostviews::HomeAdapter>(context, functionName, calls_);
}
std::shared_ptr<opsui::host::HorizontalListView> SimViewFactory::makeHorizontalListView(tk::Context& context) {
    return std::make_shared<hostviews::HorizontalListView>(context);
}
std::shared_ptr<opsui::host::TabHorizontalListView> SimViewFactory::makeTabHorizontalListView(tk::Context& context) {
    // The view receives the address of the factory's own member, so the factory must outlive any
    // use the view makes of it; makeHtmlTextView passes the same address.
    return std::make_shared<hostviews::TabHorizontalListView>(context, &calls_);
}
std::shared_ptr<opsui::host::HtmlTextView> SimViewFactory::makeHtmlTextView(tk::Context& context) {
    return std::make_shared<hostviews::HtmlTextView>(context, &calls_);
}
std::shared_ptr<opsui::host::VTPageAdapter> SimViewFactory::makeVTPageAdapter(std::vector<tk::ViewPtr> views) {
    // The list was taken by value, so moving it on leaves the caller's own list alone.
    return std::make_shared<hostviews::VTPageAdapter>(std::move(views));
}
std::shared_ptr<opsui::host::ViewPagerTask> SimViewFactory::makeViewPagerTask(int periodMillis, std::shared_ptr<tk::ViewPager> pager) {
    return std::make_shared<hostviews::ViewPagerTask>(periodMillis, pager);
}
namespace {

// The host's timer takes whole 64-bit milliseconds; a time from the host's data may lie beyond
// them (or be no number), so it is held at the nearest end, and a non-number counts as 0.
std::int64_t saturatedMillis(double millis) {
    // Tested first because every ordered comparison with a non-number is false: it would slip past
    // both range checks and reach llround, whose result is then unspecified.
    if (std::isnan(millis)) return 0;
    constexpr double top = 9223372036854774784.0;  // the largest double below 2^63
    // The range is checked before rounding, as llround has no defined result outside it. So 1e300
    // gives the largest 64-bit value, -1e300 the smallest, and 1499.6 rounds to 1500.
    if (millis >= top) return std::numeric_limits<std::int64_t>::max();
    if (millis <= -top) return std::numeric_limits<std::int64_t>::min();
    return std::llround(millis);
}

}  // namespace

// Start and step are saturated separately, so one bad value does not disturb the other. A step
// that is no number reaches the timer as 0.
std::shared_ptr<opsui::host::myTimerUpTimer> SimViewFactory::makeMyTimerUpTimer(double startMillis, double stepMillis) {
    return std::make_shared<hostviews::myTimerUpTimer>(
        saturatedMillis(startMillis), saturatedMillis(stepMillis), host_->environment().looper());
}
std::shared_ptr<tk::ImageView> SimViewFactory::makeCircularImageView(tk::Context& context) {
    return std::make_shared<hostviews::CircularImageView>(context);
}
std::shared_ptr<opsui::host::HorizontalProgressBar> SimViewFactory::makeHorizontalProgressBar(tk::Context& context) {
    return std::make_shared<hostviews::HorizontalProgressBar>(context);
}
std::shared_ptr<tk::TextView> SimViewFactory::makeTimerTextView(tk::Context& context, const opsui::host::Value& attributes) {
    return std::make_shared<hostviews::TimerTextView>(context, attributes);
}

}  // namespace sim
