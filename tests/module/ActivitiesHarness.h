#pragma once
// A loaded module on the simulated host, for the activities panel's tests: fixtures made from a
// few activity records, the panel's parts, taps routed like a finger's, and the host calls the
// module made since a mark. The device is the 1136 x 640 design screen at density 2, so design
// pixels are device pixels. The harness's code is compiled once, in ActivitiesHarness.cpp.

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
Json activity(const std::string& id, const std::string& style, Json extra = Json::object());

/// A fixture with both switches on, the buy type "1" and the given channels' records.
Json panelFixture(Json activities, Json adverts, Json host = Json::object());

class ActivitiesHarness : public ::testing::Test {
protected:
    ActivitiesHarness();
    ~ActivitiesHarness() override;

    void load(const Json& fixture);
    void TearDown() override;

    /// The host's start-up call and the opening with flag "4", each settled.
    void open();
    host::Value call(const std::string& name, std::vector<host::Value> args = {});
    void settle();
    void advance(std::int64_t ms);
    /// A finger's down and up at the centre of the view's bounds on screen.
    void tap(const tk::View& view);
    void touchAt(sim::TouchAction action, float x, float y);
    /// A drag across the view from right to left, then the release.
    void swipeLeft(const tk::View& view);

    tk::Context* ctx();
    std::string dir();
    tk::Looper& looper();
    tk::WindowManager& windows();
    ActivitiesPanel& panel() const;
    NoticePage& notice();
    AdvertCarousel& carousel();

    /// Where later queries start: the transcript's length now.
    void mark();
    /// The args of every call of `name` since the mark.
    std::vector<Json> callsSince(const std::string& name) const;
    /// The names of the host calls since the mark, in order, without log and picture calls.
    std::vector<std::string> hostCallsSince() const;
    /// The statistics events since the mark, each its fourteen values.
    std::vector<Json> eventsSince() const;
    /// The texts of the log lines at `level` since the mark, each without its call-site prefix.
    std::vector<std::string> logSince(const std::string& level = "debug") const;

    std::unique_ptr<sim::SimHost> host_;
    std::unique_ptr<Module> module_;
    std::unique_ptr<sim::TouchDriver> touch_;
    std::size_t mark_ = 0;
};

/// "file:NAME.png" or "drawable:NAME" of a view's background, "" without one.
std::string backgroundOf(const tk::View& view);

}  // namespace opsui::test
