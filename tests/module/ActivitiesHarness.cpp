// Out of line so that the JSON and the simulated host's code the harness runs is compiled once,
// not in every test file that derives from it.

#include "ActivitiesHarness.h"

#include <stdexcept>

namespace opsui::test {

Json activity(const std::string& id, const std::string& style, Json extra) {
    Json a = {{"act_id", id}, {"act_style", style}, {"info_id", "9" + id}, {"act_title", "活动" + id},
        {"act_content", "<p>内容" + id + "</p>"}, {"jumpurl", "jump://" + id}, {"titleicon", "1"}, {"realicon", "0"},
        {"user_finish_time", "0"}, {"currentTime", NOW}, {"act_beg_time", NOW - 86400},
        {"act_end_time", NOW + 86400}};
    a.update(extra);
    return a;
}

Json panelFixture(Json activities, Json adverts, Json host) {
    Json h = {{"sdk_act_id", {"20112"}}, {"sdk_ads_id", {"20111"}}, {"initMode", {{"buyType", "1"}}},
        {"dataMap", {{"20112", std::move(activities)}, {"20111", std::move(adverts)}}}};
    h.update(host);
    return {{"switches", {{"main_act_switch", "1"}, {"lucky_act_switch", "1"}}}, {"host", h}};
}

ActivitiesHarness::ActivitiesHarness() = default;
ActivitiesHarness::~ActivitiesHarness() = default;

void ActivitiesHarness::load(const Json& fixture) {
    module_.reset();
    host_ = std::make_unique<sim::SimHost>(sim::parseFixture(fixture, "test.json"), sim::SimOptions{{}, false});
    module_ = std::make_unique<Module>(*host_);
    module_->setConsoleSink(host_->consoleHook());
    host_->setModule(module_.get());
    touch_ = std::make_unique<sim::TouchDriver>(windows());
}

void ActivitiesHarness::TearDown() {
    // Dialogs the window manager still shows would outlive the module they call back.
    if (module_) module_->closeAllDialog();
    module_.reset();
}

void ActivitiesHarness::open() {
    call("switchModule", {ctx(), dir()});
    call("showDialogByFlag", {"4", ctx(), dir()});
}

host::Value ActivitiesHarness::call(const std::string& name, std::vector<host::Value> args) {
    host::Value result = module_->callByName(name, std::move(args));
    settle();
    return result;
}

void ActivitiesHarness::settle() {
    for (int round = 0; round < 100; ++round) {
        looper().runDue();
        windows().runFrame();
        if (looper().nextTaskTime() != looper().now()) return;
    }
}

void ActivitiesHarness::advance(std::int64_t ms) {
    looper().advance(ms);
    settle();
}

void ActivitiesHarness::tap(const tk::View& view) {
    const tk::RectF b = view.screenBounds();
    touchAt(sim::TouchAction::Down, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
    touchAt(sim::TouchAction::Up, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

void ActivitiesHarness::touchAt(sim::TouchAction action, float x, float y) {
    touch_->send(action, x, y);
    settle();
}

void ActivitiesHarness::swipeLeft(const tk::View& view) {
    const tk::RectF b = view.screenBounds();
    const float y = (b.top + b.bottom) / 2;
    touchAt(sim::TouchAction::Down, b.right - 10, y);
    for (int i = 1; i <= 10; ++i) {
        looper().advance(16);
        touchAt(sim::TouchAction::Move, b.right - 10 - (b.right - b.left - 20) * i / 10.0f, y);
    }
    touchAt(sim::TouchAction::Up, b.left + 10, y);
    advance(1000);
}

tk::Context* ActivitiesHarness::ctx() { return &host_->environment().context(); }
std::string ActivitiesHarness::dir() { return host_->environment().resourceDir().string(); }
tk::Looper& ActivitiesHarness::looper() { return host_->environment().looper(); }
tk::WindowManager& ActivitiesHarness::windows() { return host_->environment().windowManager(); }

ActivitiesPanel& ActivitiesHarness::panel() const {
    auto* panel = dynamic_cast<ActivitiesPanel*>(module_->screens().activitiesPanel.get());
    if (!panel) throw std::logic_error("the module routes to no activities panel");
    return *panel;
}
NoticePage& ActivitiesHarness::notice() { return *panel().notice(); }
AdvertCarousel& ActivitiesHarness::carousel() { return panel().carousel(); }

void ActivitiesHarness::mark() { mark_ = host_->transcript().lines().size(); }

std::vector<Json> ActivitiesHarness::callsSince(const std::string& name) const {
    std::vector<Json> out;
    const auto& lines = host_->transcript().lines();
    for (std::size_t i = mark_; i < lines.size(); ++i) {
        if (lines[i].value("host", "") == name) out.push_back(lines[i]["args"]);
    }
    return out;
}

std::vector<std::string> ActivitiesHarness::hostCallsSince() const {
    std::vector<std::string> out;
    const auto& lines = host_->transcript().lines();
    for (std::size_t i = mark_; i < lines.size(); ++i) {
        const std::string name = lines[i].value("host", "");
        if (name.empty() || name.rfind("Logger.", 0) == 0 || name.rfind("GeneralUtils.displayImage", 0) == 0) continue;
        out.push_back(name);
    }
    return out;
}

std::vector<Json> ActivitiesHarness::eventsSince() const { return callsSince("LogReportUtil.staticReport"); }

std::vector<std::string> ActivitiesHarness::logSince(const std::string& level) const {
    std::vector<std::string> out;
    for (const Json& args : callsSince("Logger." + level)) {
        const std::string text = args[0].get<std::string>();
        const auto cut = text.find("): ");
        out.push_back(cut == std::string::npos ? text : text.substr(cut + 3));
    }
    return out;
}

std::string backgroundOf(const tk::View& view) {
    return view.background() ? view.background()->source() : std::string();
}

}  // namespace opsui::test
