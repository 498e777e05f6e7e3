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
#include "GuardedPlay.h"
#include "hostviews/HomeAdapter.h"
#include "render/DefaultImageSet.h"
#include "sim/RecordJson.h"

namespace opsui::test {
namespace {

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

Json allImageNames() {
    Json names = Json::array();
    for (const auto& spec : render::defaultImageSet()) names.push_back(spec.name);
    return names;
}

/// The sane fixture every case patches: a notice row, a lucky-bag row, a plain row and two adverts.
Json baseFixture() {
    return panelFixture(Json::array({activity("1", "4", {{"pic_url", "https://img.test/p.png"}}), activity("2", "14"),
                            activity("3", "7")}),
        Json::array({activity("a1", "4", {{"pic_url", "https://img.test/ad.png"}}), activity("a2", "4")}));
}

/// `patch` over the base: sections that are objects on both sides have the given members
/// replaced, anything else replaces the section, as a scenario's host step does.
Json patched(const Json& patch) {
    Json fixture = baseFixture();
    fixture["images"] = {{"https://img.test/p.png", {{"width", 200}, {"height", 100}, {"color", "#ff8800"}}},
        {"https://img.test/ad.png", {{"width", 552}, {"height", 465}, {"color", "#2288ff"}}}};
    for (const auto& [section, value] : patch.items()) {
        if (value.is_object() && fixture.contains(section) && fixture[section].is_object()) fixture[section].update(value);
        else fixture[section] = value;
    }
    return fixture;
}

/// A host patch whose activity channel holds `activities` and whose advert channel the base's.
Json activities(Json list) {
    return {{"host", {{"dataMap", {{"20112", std::move(list)}, {"20111", Json::array({activity("a1", "4")})}}}}}};
}

/// The same with one activity of style 4 given these members over the usual ones.
Json oneActivity(Json members, const std::string& style = "4") {
    return activities(Json::array({activity("1", style, std::move(members))}));
}

struct Case {
    const char* name;
    Json patch;
    /// The entry operations that may fail on this data, as the behaviour says they fail.
    std::set<std::string> mayFail = {};
};

std::vector<Case> cases() {
    const std::string longTitle = repeated("长", 250) + repeated("W", 250);
    // The server clock starts from the first activity's currentTime: without one (no record, no
    // member, a text that is no number) the binding fails, and with it the build's and the
    // opening's entry calls.
    const std::set<std::string> noClock = {"switchModule", "showDialogByFlag"};
    std::vector<Case> out = {
        {"the sane fixture", Json::object()},
        {"absent entries among the activities", activities(Json::array({nullptr, activity("1", "4"), nullptr})), noClock},
        {"only absent activities", activities(Json::array({nullptr, nullptr})), noClock},
        {"absent entries among the adverts",
            {{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})},
                                      {"20111", Json::array({nullptr, activity("a1", "4"), nullptr})}}}}}}},
        {"only absent adverts",
            {{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})}, {"20111", Json::array({nullptr})}}}}}}},
        {"an empty data map", {{"host", {{"dataMap", Json::object()}}}}},
        {"an absent data map", {{"host", {{"dataMap", nullptr}}}}},
        {"absent lists in the data map", {{"host", {{"dataMap", {{"20112", nullptr}, {"20111", nullptr}}}}}}},
        {"empty lists in the data map", {{"host", {{"dataMap", {{"20112", Json::array()}, {"20111", Json::array()}}}}}}},
        {"empty channel lists", {{"host", {{"sdk_act_id", Json::array()}, {"sdk_ads_id", Json::array()}}}}},
        {"absent channel lists", {{"host", {{"sdk_act_id", nullptr}, {"sdk_ads_id", nullptr}}}}},
        {"absent channels in the lists", {{"host", {{"sdk_act_id", {nullptr}}, {"sdk_ads_id", {nullptr}}}}}},
        {"channels the data map lacks", {{"host", {{"sdk_act_id", {"1"}}, {"sdk_ads_id", {"2"}}}}}},
        {"two channels each", {{"host", {{"sdk_act_id", {"20112", "20111"}}, {"sdk_ads_id", {"20111", "20112"}}}}}},
        {"no switches", {{"switches", Json::object()}}},
        {"an absent buy type", {{"host", {{"initMode", nullptr}}}}},
        {"records with every member absent", activities(Json::array({Json::object(), Json::object()})), noClock},
        {"adverts with every member absent",
            {{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})},
                                      {"20111", Json::array({Json::object(), Json::object()})}}}}}}},
        {"times as texts", oneActivity({{"currentTime", "1767225600"}, {"act_beg_time", "1767139200"},
                               {"act_end_time", "1767312000"}})},
        {"times as odd texts", oneActivity({{"currentTime", "soon"}, {"act_beg_time", ""}, {"act_end_time", "-"}}), noClock},
        {"times as huge and fractional numbers",
            oneActivity({{"currentTime", 1e300}, {"act_beg_time", -1e300}, {"act_end_time", 0.5}})},
        {"times as huge texts",
            oneActivity({{"currentTime", "99999999999999999999999"}, {"act_beg_time", "-99999999999999999999"},
                {"act_end_time", "1e400"}})},
        {"an absent current time", oneActivity({{"currentTime", nullptr}}), noClock},
        {"absent times everywhere", oneActivity({{"currentTime", nullptr}, {"act_beg_time", nullptr}, {"act_end_time", nullptr}}),
            noClock},
        {"a lucky bag with odd times", oneActivity({{"currentTime", "x"}, {"act_beg_time", nullptr}}, "14"), noClock},
        {"an empty title", oneActivity({{"act_title", ""}})},
        {"a title of 500 characters", oneActivity({{"act_title", longTitle}})},
        {"a title of broken UTF-8", oneActivity({{"act_title", std::string("\xe6\xb4\xbb\xff\xc3(\xe6")}})},
        {"a title of newlines and tabs", oneActivity({{"act_title", "\n\n\t\r\n"}})},
        {"unclosed tags", oneActivity({{"act_content", "<p><font color=\"#FFD75E\">x<b>y<a href=\"z"}})},
        {"stray angle brackets and entities", oneActivity({{"act_content", "<<<>>> &#99999999; &#x110000; &#0; & &; &#;"}})},
        {"close tags only", oneActivity({{"act_content", "</p></font></b></a></br>"}})},
        {"odd colours", oneActivity({{"act_content", "<font color=\"\">a</font><font color=\"#\">b</font>"
                                                     "<font color=\"red\">c</font><font color=\"#GGGGGGGGG\">d</font>"}})},
        {"a deep nest", oneActivity({{"act_content", repeated("<b><i><font color=\"#123456\">", 1000) + "x"}})},
        {"an unclosed comment and a lone tag start", oneActivity({{"act_content", "a<!-- b <p"}})},
        {"text of spaces only", oneActivity({{"act_content", "   \n  "}})},
        {"a long text", oneActivity({{"act_content", repeated("<p>很长的内容 long text</p>", 500)}})},
        {"picture addresses that fail", oneActivity({{"pic_url", "https://img.test/missing.png"}})},
        {"picture addresses that are no address", oneActivity({{"pic_url", " "}})},
        {"an empty picture address and text", oneActivity({{"pic_url", ""}, {"act_content", ""}})},
        {"advert pictures that fail",
            {{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})},
                                      {"20111", Json::array({activity("a1", "4", {{"pic_url", "https://img.test/gone.png"}}),
                                                    activity("a2", "4", {{"pic_url", ""}})})}}}}}}},
        {"odd styles and marks", activities(Json::array({activity("1", "", {{"titleicon", "99"}, {"realicon", "-1"}}),
                                     activity("2", "abc", {{"titleicon", ""}, {"realicon", nullptr}}),
                                     activity("3", "4", {{"user_finish_time", "x"}, {"titleicon", nullptr}}),
                                     activity("4", "14", {{"act_style", nullptr}})}))},
        {"odd jump addresses", activities(Json::array({activity("1", "4", {{"jumpurl", nullptr}}),
                                   activity("2", "4", {{"jumpurl", ""}}), activity("3", "4", {{"jumpurl", "{not json"}})}))},
        {"a lucky bag with absent goods", oneActivity({{"data", {nullptr, Json::object()}}, {"flow_list", {nullptr}}}, "14")},
        {"a lucky bag with empty goods", oneActivity({{"data", Json::array()}, {"flow_list", Json::array()}}, "14")},
        {"forty activities", [] {
             Json list = Json::array();
             for (int i = 0; i < 40; ++i) list.push_back(activity(std::to_string(i), i % 2 ? "4" : "14"));
             return activities(list);
         }()},
        {"a single advert",
            {{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})}, {"20111", Json::array({activity("a1", "4")})}}}}}}},
        {"fifty adverts", [] {
             Json adverts = Json::array();
             for (int i = 0; i < 50; ++i) adverts.push_back(activity("a" + std::to_string(i), "4"));
             return Json{{"host", {{"dataMap", {{"20112", Json::array({activity("1", "4")})}, {"20111", adverts}}}}}};
         }()},
        {"missing picture files", {{"resources", {{"missingFiles", allImageNames()}}}}},
        {"picture files that are no pictures", {{"resources", {{"corruptFiles", allImageNames()}}}}},
        {"missing drawables", {{"resources", {{"missingDrawables", allImageNames()}}}}},
        {"nine-patch drawables", {{"resources", {{"ninePatchDrawables", allImageNames()}}}}},
    };
    return out;
}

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
    for (const Case& c : cases()) {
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
