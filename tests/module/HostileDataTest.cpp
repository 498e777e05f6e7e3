// Odd host data played through the activities panel the way a player meets it: every case is a
// small patch over a sane fixture, and the whole run (opening, binding, row taps, the go-to
// button, the carousel, a purchase answer, closing, destroying and opening again) must finish
// without a crash, with only the errors the operations themselves are allowed to give, and with
// every view released once the module is dropped.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ActivitiesHarness.h"
#include "HostileDataCases.h"
#include "GuardedPlay.h"
#include "hostviews/HomeAdapter.h"
#include "sim/RecordJson.h"

namespace opsui::test {
namespace {

using hostile_panel::baseFixture;
using hostile_panel::patched;

class HostileDataTest : public GuardedPlay<ActivitiesHarness> {
protected:
    static bool shown(const tk::ViewPtr& view) {
        if (!view || view->visibility() != tk::Visibility::Visible || !view->parent()) return false;
        const tk::RectF b = view->screenBounds();
        return b.right > b.left && b.bottom > b.top;
    }

    void tapEveryRow() {
        const auto& list = panel().listView();
        if (!list || !list->parent() || !list->adapter()) return;
        for (int position = 0; position < list->adapter()->count(); ++position) {
            list->setSelection(position);
            settleGuarded();
            const int child = position - list->firstVisiblePosition();
            if (child < 0 || child >= list->childCount()) continue;
            tapView(*list->childAt(child));
            if (shown(notice().goButton())) tapView(*notice().goButton());
            // The lucky-bag detail dialog or a tips box may now cover the panel.
            entry("closeAllDialog");
            entry("showDialogByFlag", {"4", ctx(), dir()});
        }
    }
    void playCarousel() {
        const auto& pager = carousel().pager();
        if (!shown(pager)) return;
        const tk::RectF b = pager->screenBounds();
        const float y = (b.top + b.bottom) / 2;
        touch(sim::TouchAction::Down, b.right - 10, y);
        for (int i = 1; i <= 10; ++i) {
            looper().advance(16);
            touch(sim::TouchAction::Move, b.right - 10 - (b.right - b.left - 20) * i / 10.0f, y);
        }
        touch(sim::TouchAction::Up, b.left + 10, y);
        if (shown(pager)) tapView(*pager);
    }
    void playThePanel() {
        entry("switchModule", {ctx(), dir()});
        entry("showDialogByFlag", {"4", ctx(), dir()});
        entry("dataBindToView");
        tapEveryRow();
        entry("dataBindToView");
        playCarousel();
        looper().advance(10000);
        settleGuarded();
        entry("netWorkBroadcastReceiverBack", {"GPM_PAY", nullptr, nullptr, ctx(), dir()});
        entry("netWorkBroadcastReceiverBack",
            {"", host::Value::record(sim::recordFromJson<host::ResponseModel>(
                     {{"ret", "x"}, {"get_goods", {nullptr, Json::object()}}, {"exchange_goods", nullptr}}, "mod")),
                "{", ctx(), dir()});
        entry("closeAllDialog");
        entry("onDestory");
        entry("showDialogByFlag", {"4", ctx(), dir()});
        entry("dataBindToView");
        entry("closeAllDialog");
        entry("onDestory");
    }
    /// Only the listed entry operations failed and nothing escaped elsewhere; then dropping the
    /// module and host leaves as many live views as there were at `liveBefore`.
    void expectOnlyAllowedFailuresThenRelease(const std::set<std::string>& mayFail, long liveBefore) {
        EXPECT_EQ(outsideErrors_, std::vector<std::string>{});
        for (const std::string& name : failedEntries()) {
            EXPECT_TRUE(mayFail.count(name)) << name << " failed:\n" << errorLines();
        }
        module_->closeAllDialog();
        module_.reset();
        touch_.reset();
        host_.reset();
        EXPECT_EQ(tk::View::liveCount(), liveBefore);
    }

    std::set<std::string> failedEntries() const {
        std::set<std::string> out;
        for (const Json& line : host_->transcript().lines()) {
            if (line.contains("error")) out.insert(line.value("call", ""));
        }
        return out;
    }
};

TEST_F(HostileDataTest, odd_host_data_never_breaks_the_panel_and_every_view_is_released) {
    for (const hostile_panel::Case& c : hostile_panel::cases()) {
        SCOPED_TRACE(c.name);
        outsideErrors_.clear();
        const long before = tk::View::liveCount();
        load(patched(c.patch));
        runaway_ = false;
        playThePanel();
        EXPECT_FALSE(runaway_) << "work kept falling due without the clock moving on";
        expectOnlyAllowedFailuresThenRelease(c.mayFail, before);
    }
}

TEST_F(HostileDataTest, the_flags_without_a_context_or_a_directory_break_nothing) {
    struct Call {
        const char* name;
        bool builtFirst;
        bool context;
        bool dir;
        std::set<std::string> mayFail;
    };
    const Call calls[] = {
        {"no context", false, false, true, {}},
        {"no directory", false, true, false, {}},
        {"neither", false, false, false, {}},
        // Showing a built panel needs the context to reach the game's content.
        {"no context once built", true, false, true, {"showDialogByFlag"}},
        {"no directory once built", true, true, false, {}},
        {"neither once built", true, false, false, {"showDialogByFlag"}},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        outsideErrors_.clear();
        const long before = tk::View::liveCount();
        load(baseFixture());
        if (c.builtFirst) entry("switchModule", {ctx(), dir()});
        const host::Value context = c.context ? host::Value(ctx()) : host::Value();
        const host::Value directory = c.dir ? host::Value(dir()) : host::Value();
        entry("switchModule", {context, directory});
        entry("showDialogByFlag", {"4", context, directory});
        entry("dataBindToView");
        tapEveryRow();
        entry("showDialogByFlag", {"5", context, directory});
        entry("closeAllDialog");
        entry("onDestory");
        entry("showDialogByFlag", {"4", context, directory});
        entry("onDestory");
        expectOnlyAllowedFailuresThenRelease(c.mayFail, before);
    }
}

}  // namespace
}  // namespace opsui::test
