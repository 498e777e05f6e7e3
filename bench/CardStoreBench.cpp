// The wealth-card store on the simulated host with 10, 10,000 and 100,000 cards: opening it
// (reading the cards, build, bind, show and the first frame) on a list read before and on a
// list it has not seen, a tab tap (binding the selected card and a frame) and closing and
// destroying it. Each runs beside its floor: as many plain views built and laid out as the
// action made, measured on the store itself; the floor copies none of the store's data. The first
// opening of a new list has a second floor: those views and the least pass over the new list.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "module/Module.h"
#include "module/card_store/CardReader.h"
#include "module/card_store/CardStorePanel.h"
#include "sim/SimHost.h"
#include "support/LargeLists.h"
#include "support/LoadedModule.h"
#include "support/ViewFloor.h"

namespace {

using bench::ScreenWork;
using bench::ViewFloor;
using sim::Json;

Json card(int i) {
    const std::string id = std::to_string(i);
    const bool colour = i % 2 == 1;
    Json flows = Json::array();
    for (int day = 1; day <= 7; ++day) {
        flows.push_back({{"flow_id", id + "0" + std::to_string(day)}, {"show_type", day == 1 ? "2" : (day == 2 ? "1" : "3")},
            {"flowname", "第" + std::to_string(day) + "天"},
            {"togoods", Json::array({{{"goodname", "钻石"}, {"goodcount", "100"}, {"good_pic_url", "https://img.test/p.png"}}})}});
    }
    Json goods = {{"iGoodsId", "7" + id}, {"sGoodsName", "卡" + id}, {"iActionId", "8" + id},
        {"sRealPrice", colour ? "18" : "680"}, {"currency_type", colour ? "4" : "1"}, {"cur_buy_num", "0"},
        {"max_buy_num", "1"}, {"dtEndTime", 1769961599}, {"extend", Json::array({{{"value", "9" + id}}})},
        {"detail", Json::array({{{"sItemId", "1"}, {"iPacketNum", "5000"}, {"sGoodsPic", "https://img.test/g.png"}},
                       {{"sItemId", "JF01"}, {"iPacketNum", "100"}},
                       {{"sItemId", "2"}, {"iPacketNum", "1"}, {"sGoodsPic", "https://img.test/g.png"}}})}};
    return {{"act_id", id}, {"act_style", colour ? "27" : "25"}, {"info_id", "5" + id}, {"act_title", "理财卡" + id},
        {"act_end_time", 1769904000}, {"titleicon", std::to_string(3 + i % 7)}, {"user_finish_time", "0"},
        {"pic_url", "https://img.test/c.png"}, {"currentTime", 1767225600}, {"flow_list", flows},
        {"data", Json::array({goods})}};
}

Json cardList(int from, int to) {
    Json list = Json::array();
    for (int i = from; i < to; ++i) list.push_back(card(i));
    return list;
}

sim::Fixture fixtureWith(int cards) {
    const Json json = {{"device", {{"width", 1920}, {"height", 1080}, {"scaledDensity", 3.0}}},
        {"switches", {{"fukubukuro_switch", "1"}}},
        {"host", {{"initMode", {{"buyType", "1"}}}, {"dataMap", {{"22034", cardList(0, std::min(cards, bench::FIXTURE_CHUNK))}}}}}};
    sim::Fixture fixture = sim::parseFixture(json, "bench.json");
    if (cards <= bench::FIXTURE_CHUNK) return fixture;
    auto map = bench::editableDataMap(fixture);
    for (int from = bench::FIXTURE_CHUNK; from < cards; from += bench::FIXTURE_CHUNK) {
        const Json more = {{"host", {{"dataMap", {{"22034", cardList(from, std::min(cards, from + bench::FIXTURE_CHUNK))}}}}}};
        const sim::Fixture part = sim::parseFixture(more, "bench.json");
        bench::appendList((*map)["22034"], (*part.host.dataMap)->at("22034"));
    }
    fixture.host.dataMap = map;
    return fixture;
}

// One host and one module for a whole benchmark: a host is costly to make (its resource folder).
struct Loaded : bench::LoadedModule {
    explicit Loaded(int cards) : LoadedModule(fixtureWith(cards), sim::SimOptions{{}, false}) {
        module.callByName("saveSwitch", {ctx(), dir()});
    }
    void open() {
        module.callByName("showDialogByFlag", {"5", ctx(), dir()});
        frame();
    }
    void close() {
        module.callByName("closeAllDialog", {});
        module.callByName("onDestory", {});
        frame();
        releaseTranscript();
    }
    void tap(int position) {
        store().views().tabList->performItemClick(nullptr, position, 0);
        frame();
        releaseTranscript();
    }
    opsui::CardStorePanel& store() { return *dynamic_cast<opsui::CardStorePanel*>(module.screens().bankCard.get()); }
};

void openStore(benchmark::State& state, int cards) {
    Loaded loaded(cards);
    // The host's list is the one read before: the store has summarised it at an earlier opening.
    loaded.open();
    loaded.close();
    ViewFloor::timeEach(state, loaded.host.environment().windowManager(), ViewFloor::Nothing{}, [&] { loaded.open(); }, [&] { loaded.close(); });
}

// The host hands over a new sequence of the same records, as after a network answer. The
// replaced lists are kept until the benchmark ends, so that no opening pays for the host's
// letting go of them.
struct NewLists {
    Loaded* loaded;
    std::vector<opsui::host::DataMapPtr> replaced;
    void operator()() {
        sim::SimDataController& data = loaded->host.dataController();
        replaced.push_back(data.dataMap());
        auto map = std::make_shared<opsui::host::DataMap>(*data.dataMap());
        opsui::host::HostList<opsui::host::ResponseActInfoModel>& list = (*map)["22034"];
        list = opsui::host::HostList<opsui::host::ResponseActInfoModel>::Items(*list);
        sim::HostPatch patch;
        patch.dataMap = map;
        data.apply(patch);
    }
};

// Each opening reads a list the store has not seen.
void firstOpenStore(benchmark::State& state, int cards) {
    Loaded loaded(cards);
    NewLists newList{&loaded, {}};
    ViewFloor::timeEach(state, loaded.host.environment().windowManager(), newList, [&] { loaded.open(); }, [&] { loaded.close(); });
}

// The second floor of a first opening: its views, laid out, and the one pass over a new list that
// no opening can do without, the style of every record, for the number of cards the store sells.
void floorFirstOpenStore(benchmark::State& state, int cards, long views) {
    Loaded loaded(cards);
    NewLists newList{&loaded, {}};
    auto pass = [&] {
        const opsui::host::DataMapPtr map = loaded.host.dataController().dataMap();
        std::size_t sold = 0;
        for (const opsui::host::ResponseActInfoModelPtr& record : *map->at("22034")) {
            sold += record && opsui::CardReader::isSoldStyle(record->getAct_style()) ? 1 : 0;
        }
        benchmark::DoNotOptimize(sold);
    };
    ViewFloor::run(state, *loaded.ctx(), views, newList, pass);
}

void closeStore(benchmark::State& state, int cards) {
    Loaded loaded(cards);
    ViewFloor::timeEach(state, loaded.host.environment().windowManager(), [&] { loaded.open(); }, [&] { loaded.close(); }, ViewFloor::Nothing{});
}

void tabTap(benchmark::State& state, int cards) {
    Loaded loaded(cards);
    loaded.open();
    int position = 0;
    ScreenWork w;
    for (auto _ : state) {
        // Alternate tabs so every tap binds a card rather than finding it selected already.
        position = 1 - position;
        state.PauseTiming();
        const ViewFloor::Mark start = ViewFloor::mark(&loaded.host.environment().windowManager());
        state.ResumeTiming();
        loaded.tap(position);
        state.PauseTiming();
        w = ViewFloor::since(start);
        state.ResumeTiming();
    }
    ViewFloor::setCounters(state, w);
}

void floorViews(benchmark::State& state, long views) {
    Loaded loaded(0);
    ViewFloor::run(state, *loaded.ctx(), views);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto us = benchmark::kMicrosecond;
    for (int cards : {10, 10000, 100000}) {
        const std::string arg = "/" + std::to_string(cards);
        // The work of each action, measured once on a store of its own, sets its floor.
        ScreenWork opening;
        ScreenWork tapping;
        {
            Loaded loaded(cards);
            opening = ViewFloor::measure(&loaded.host.environment().windowManager(), [&] { loaded.open(); });
            tapping = ViewFloor::measure(&loaded.host.environment().windowManager(), [&] { loaded.tap(1); });
        }
        benchmark::RegisterBenchmark(("BM_OpenStore" + arg).c_str(), openStore, cards)->Unit(us);
        benchmark::RegisterBenchmark(("BM_FloorOpenStore" + arg).c_str(), floorViews, opening.floorViews())->Unit(us);
        benchmark::RegisterBenchmark(("BM_FirstOpenStore" + arg).c_str(), firstOpenStore, cards)->Unit(us);
        benchmark::RegisterBenchmark(("BM_FloorFirstOpenStore" + arg).c_str(), floorFirstOpenStore, cards,
            opening.floorViews())->Unit(us);
        benchmark::RegisterBenchmark(("BM_TabTap" + arg).c_str(), tabTap, cards)->Unit(us);
        benchmark::RegisterBenchmark(("BM_FloorTabTap" + arg).c_str(), floorViews, tapping.floorViews())->Unit(us);
        benchmark::RegisterBenchmark(("BM_CloseStore" + arg).c_str(), closeStore, cards)->Unit(us);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
