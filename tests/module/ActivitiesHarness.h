#pragma once
// A loaded module on the simulated host, for the activities panel's tests: fixtures made from a
// few activity records, the panel's parts, taps routed like a finger's, and the host calls the
// module made since a mark. The device is the 1136 x 640 design screen at density 2, so design
// pixels are device pixels.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "module/Module.h"
#include "module/activities_panel/ActivitiesPanel.h"
#include "sim/SimHost.h"
#include "sim/runner/TouchDriver.h"

namespace opsui::test {

using sim::Json;

/// The server time of every fixture activity, in seconds.
inline constexpr long long NOW = 1767225600;

/// An activity record: style, and whatever else `extra` gives.
inline Json activity(const std::string& id, const std::string& style, Json extra = Json::object()) {
    Json a = {{"act_id", id}, {"act_style", style}, {"info_id", "9" + id}, {"act_title", "活动" + id},
        {"act_content", "<p>内容" + id + "</p>"}, {"jumpurl", "jump://" + id}, {"titleicon", "1"}, {"realicon", "0"},
        {"user_finish_time", "0"}, {"currentTime", NOW}, {"act_beg_time", NOW - 86400},
        {"act_end_time", NOW + 86400}};
    a.update(extra);
    return a;
}

/// A fixture with both switches on, the buy type "1" and the given channels' records.
inline Json panelFixture(Json activities, Json adverts, Json host = Json::object()) {
    Json h = {{"sdk_act_id", {"20112"}}, {"sdk_ads_id", {"20111"}}, {"initMode", {{"buyType", "1"}}},
        {"dataMap", {{"20112", std::move(activities)}, {"20111", std::move(adverts)}}}};
    h.update(host);
    return {{"switches", {{"main_act_switch", "1"}, {"lucky_act_switch", "1"}}}, {"host", h}};
}

class ActivitiesHarness : public ::testing::Test {
protected:
    void load(const Json& fixture) {
        module_.reset();
        host_ = std::make_unique<sim::SimHost>(sim::parseFixture(fixture, "test.json"), sim::SimOptions{{}, false});
        module_ = std::make_unique<Module>(*host_);
        module_->setConsoleSink(host_->consoleHook());
        host_->setModule(module_.get());
        touch_ = std::make_unique<sim::TouchDriver>(windows());
    }
    void TearDown() override {
        // Dialogs the window manager still shows would outlive the module they call back.
        if (module_) module_->closeAllDialog();
        module_.reset();
    }

    /// The host's start-up call and the opening with flag "4", each settled.
    void open() {
        call("switchModule", {ctx(), dir()});
        call("showDialogByFlag", {"4", ctx(), dir()});
    }
    host::Value call(const std::string& name, std::vector<host::Value> args = {}) {
        host::Value result = module_->callByName(name, std::move(args));
        settle();
        return result;
    }
    void settle() {
        for (int round = 0; round < 100; ++round) {
            looper().runDue();
            windows().runFrame();
            if (looper().nextTaskTime() != looper().now()) return;
        }
    }
    void advance(std::int64_t ms) {
        looper().advance(ms);
        settle();
    }
    /// A finger's down and up at the centre of the view's bounds on screen.
    void tap(const tk::View& view) {
        const tk::RectF b = view.screenBounds();
        touchAt(sim::TouchAction::Down, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
        touchAt(sim::TouchAction::Up, (b.left + b.right) / 2, (b.top + b.bottom) / 2);
    }
    void touchAt(sim::TouchAction action, float x, float y) {
        touch_->send(action, x, y);
        settle();
    }
    /// A drag across the view from right to left, then the release.
    void swipeLeft(const tk::View& view) {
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

    tk::Context* ctx() { return &host_->environment().context(); }
    std::string dir() { return host_->environment().resourceDir().string(); }
    tk::Looper& looper() { return host_->environment().looper(); }
    tk::WindowManager& windows() { return host_->environment().windowManager(); }
    ActivitiesPanel& panel() const {
        auto* panel = dynamic_cast<ActivitiesPanel*>(module_->screens().activitiesPanel.get());
        if (!panel) throw std::logic_error("the module routes to no activities panel");
        return *panel;
    }
    NoticePage& notice() { return *panel().notice(); }
    AdvertCarousel& carousel() { return panel().carousel(); }

    /// Where later queries start: the transcript's length now.
    void mark() { mark_ = host_->transcript().lines().size(); }
    /// The args of every call of `name` since the mark.
    std::vector<Json> callsSince(const std::string& name) const {
        std::vector<Json> out;
        const auto& lines = host_->transcript().lines();
        for (std::size_t i = mark_; i < lines.size(); ++i) {
            if (lines[i].value("host", "") == name) out.push_back(lines[i]["args"]);
        }
        return out;
    }
    /// The names of the host calls since the mark, in order, without log and picture calls.
    std::vector<std::string> hostCallsSince() const {
        std::vector<std::string> out;
        const auto& lines = host_->transcript().lines();
        for (std::size_t i = mark_; i < lines.size(); ++i) {
            const std::string name = lines[i].value("host", "");
            if (name.empty() || name.rfind("Logger.", 0) == 0 || name.rfind("GeneralUtils.displayImage", 0) == 0) continue;
            out.push_back(name);
        }
        return out;
    }
    /// The statistics events since the mark, each its fourteen values.
    std::vector<Json> eventsSince() const { return callsSince("LogReportUtil.staticReport"); }
    /// The texts of the log lines at `level` since the mark, each without its call-site prefix.
    std::vector<std::string> logSince(const std::string& level = "debug") const {
        std::vector<std::string> out;
        for (const Json& args : callsSince("Logger." + level)) {
            const std::string text = args[0].get<std::string>();
            const auto cut = text.find("): ");
            out.push_back(cut == std::string::npos ? text : text.substr(cut + 3));
        }
        return out;
    }

    std::unique_ptr<sim::SimHost> host_;
    std::unique_ptr<Module> module_;
    std::unique_ptr<sim::TouchDriver> touch_;
    std::size_t mark_ = 0;
};

/// "file:NAME.png" or "drawable:NAME" of a view's background, "" without one.
inline std::string backgroundOf(const tk::View& view) {
    return view.background() ? view.background()->source() : std::string();
}

}  // namespace opsui::test
