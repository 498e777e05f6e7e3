#include "sim/SimViewFactory.h"

#include <stdexcept>

namespace sim {

namespace {

[[noreturn]] void notBuilt(const char* what) {
    throw std::logic_error(std::string("host view ") + what + " is not built yet");
}

}  // namespace

std::shared_ptr<hostviews::HomeAdapter> SimViewFactory::makeHomeAdapter(tk::Context*, const std::string&) {
    notBuilt("HomeAdapter");
}
std::shared_ptr<hostviews::HorizontalListView> SimViewFactory::makeHorizontalListView(tk::Context&) {
    notBuilt("HorizontalListView");
}
std::shared_ptr<hostviews::TabHorizontalListView> SimViewFactory::makeTabHorizontalListView(tk::Context&) {
    notBuilt("TabHorizontalListView");
}
std::shared_ptr<hostviews::HtmlTextView> SimViewFactory::makeHtmlTextView(tk::Context&) { notBuilt("HtmlTextView"); }
std::shared_ptr<hostviews::VTPageAdapter> SimViewFactory::makeVTPageAdapter(std::vector<tk::ViewPtr>) {
    notBuilt("VTPageAdapter");
}
std::shared_ptr<hostviews::ViewPagerTask> SimViewFactory::makeViewPagerTask(int, std::shared_ptr<tk::ViewPager>) {
    notBuilt("ViewPagerTask");
}
std::shared_ptr<hostviews::myTimerUpTimer> SimViewFactory::makeMyTimerUpTimer(double, double) {
    notBuilt("myTimerUpTimer");
}
std::shared_ptr<hostviews::CircularImageView> SimViewFactory::makeCircularImageView(tk::Context&) {
    notBuilt("CircularImageView");
}
std::shared_ptr<hostviews::HorizontalProgressBar> SimViewFactory::makeHorizontalProgressBar(tk::Context&) {
    notBuilt("HorizontalProgressBar");
}
std::shared_ptr<hostviews::TimerTextView> SimViewFactory::makeTimerTextView(tk::Context&, const opsui::host::Value&) {
    notBuilt("TimerTextView");
}

}  // namespace sim
