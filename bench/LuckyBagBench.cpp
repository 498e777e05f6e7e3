// The lucky-bag panel on the simulated host with 10, 10,000 and 100,000 bags in its activity:
// opening it from the notice's go-to button (build, bind, show and the first frame) and closing
// it with its close button, each beside its floor (as many plain views built and laid out as the
// action made, measured on the panel itself). Only the module's own operations and taps drive it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "module/Module.h"
#include "module/ids/ViewIds.h"
#include "sim/SimHost.h"
#include "support/LargeLists.h"
#include "support/LoadedModule.h"
#include "support/ViewFloor.h"

namespace {

using bench::ScreenWork;
using bench::ViewFloor;
using sim::Json;

Json bag(int i) {
    const std::string id = std::to_string(i);
    Json detail = Json::array();
    for (int item = 0; item < 2; ++item) {
        detail.push_back({{"sGoodsPic", "https://img.test/item.png"}, {"sGoodsName", "金币"}, {"iPacketNum", "1"},
            {"sItemId", "1000" + std::to_string(item)}});
    }
    return {{"iGoodsId", "77" + id}, {"sGoodsName", "福袋" + id}, {"iActionId", "88" + id}, {"sRealPrice", "600"},
        {"currency_type", "1"}, {"cur_buy_num", "0"}, {"max_buy_num", "5"}, {"limittype", "2"}, {"detail", detail},
        {"sGoodsPic", R"({"pic_url": "https://img.test/bag.png", "fudai_img": ""})"}};
}

Json activityWith(int from, int to) {
    Json goods = Json::array();
    for (int i = from; i < to; ++i) goods.push_back(bag(i));
    return {{"act_id", "31001"}, {"act_style", "14"}, {"info_id", "931001"}, {"act_title", "福袋"},
        {"act_content", "<p>开启福袋有机会获得稀有宠物。</p>"}, {"act_beg_time", 1766793600},
        {"act_end_time", 1769817600}, {"pic_url", ""}, {"jumpurl", "luckybag://31001"}, {"titleicon", "1"},
        {"realicon", "2"}, {"user_finish_time", "0"}, {"currentTime", 1767225600}, {"data", goods}};
}

sim::Fixture fixtureWith(int bags) {
    const Json activity = activityWith(0, std::min(bags, bench::FIXTURE_CHUNK));
    const Json json = {{"device", {{"width", 1920}, {"height", 1080}, {"scaledDensity", 3.0}}},
        {"switches", {{"main_act_switch", "1"}, {"lucky_act_switch", "1"}}},
        // No adverts, so the panel opens on the bag's notice.
        {"host", {{"sdk_act_id", {"20112"}}, {"sdk_ads_id", {"20111"}}, {"initMode", {{"buyType", "1"}}},
                     {"dataMap", {{"20112", Json::array({activity})}, {"20111", Json::array()}}}}}};
    sim::Fixture fixture = sim::parseFixture(json, "bench.json");
    if (bags <= bench::FIXTURE_CHUNK) return fixture;
    // The bags past a file's worth are joined into the one activity's goods.
    auto& goods = (*fixture.host.dataMap)->at("20112")->at(0)->data;
    for (int from = bench::FIXTURE_CHUNK; from < bags; from += bench::FIXTURE_CHUNK) {
        const Json more = {{"host", {{"dataMap", {{"20112", Json::array({activityWith(from, std::min(bags, from + bench::FIXTURE_CHUNK))})}}}}}};
        const sim::Fixture part = sim::parseFixture(more, "bench.json");
        bench::appendList(goods, (*part.host.dataMap)->at("20112")->at(0)->data);
    }
    return fixture;
}

// One host and one module for a whole benchmark, the activities panel open on the bag's notice.
struct Loaded : bench::LoadedModule {
    explicit Loaded(int bags) : LoadedModule(fixtureWith(bags)) {
        module.callByName("saveSwitch", {ctx(), dir()});
        module.callByName("showDialogByFlag", {"4", ctx(), dir()});
        settle();
        // Warm: the pictures are drawn and the texts measured once before anything is timed.
        open();
        close();
    }
    void settle() {
        frame();
        releaseTranscript();
    }
    void open() {
        find(opsui::noticeExchangeBtnID).performClick();
        settle();
    }
    void close() {
        find(opsui::eachPanelBackID).performClick();
        settle();
    }
};

void openPanel(benchmark::State& state, int bags) {
    Loaded loaded(bags);
    ViewFloor::timeEach(state, loaded.host.environment().windowManager(), ViewFloor::Nothing{}, [&] { loaded.open(); }, [&] { loaded.close(); });
}

void closePanel(benchmark::State& state, int bags) {
    Loaded loaded(bags);
    ViewFloor::timeEach(state, loaded.host.environment().windowManager(), [&] { loaded.open(); }, [&] { loaded.close(); }, ViewFloor::Nothing{});
}

void floorViews(benchmark::State& state, long views) {
    Loaded loaded(1);
    ViewFloor::run(state, *loaded.ctx(), views);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto us = benchmark::kMicrosecond;
    for (int bags : {10, 10000, 100000}) {
        const std::string arg = "/" + std::to_string(bags);
        ScreenWork opening;
        {
            Loaded loaded(bags);
            opening = ViewFloor::measure(&loaded.host.environment().windowManager(), [&] { loaded.open(); });
        }
        benchmark::RegisterBenchmark(("BM_OpenLuckyBagPanel" + arg).c_str(), openPanel, bags)->Unit(us);
        benchmark::RegisterBenchmark(("BM_FloorOpenLuckyBagPanel" + arg).c_str(), floorViews, opening.floorViews())->Unit(us);
        benchmark::RegisterBenchmark(("BM_CloseLuckyBagPanel" + arg).c_str(), closePanel, bags)->Unit(us);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
