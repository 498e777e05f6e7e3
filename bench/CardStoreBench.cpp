// The wealth-card store on the simulated host with growing card lists: opening it (reading and
// copying the cards, build, bind, show and the first frame) and a tab tap (binding the selected
// card and a frame), beside a floor that builds and lays out as many plain views as there are
// cards.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "module/Module.h"
#include "module/card_store/CardStorePanel.h"
#include "sim/SimHost.h"
#include "toolkit/LinearLayout.h"

namespace {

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

Json fixtureWith(int cards) {
    Json list = Json::array();
    for (int i = 0; i < cards; ++i) list.push_back(card(i));
    return {{"device", {{"width", 1920}, {"height", 1080}, {"scaledDensity", 3.0}}},
        {"switches", {{"fukubukuro_switch", "1"}}}, {"host", {{"initMode", {{"buyType", "1"}}}, {"dataMap", {{"22034", list}}}}}};
}

// One host and one module for a whole benchmark: a host is costly to make (its resource folder).
struct Loaded {
    explicit Loaded(int cards)
        : host(sim::parseFixture(fixtureWith(cards), "bench.json"), sim::SimOptions{{}, false}), module(host) {
        host.setModule(&module);
        module.setConsoleSink([](const std::string&) {});
        module.callByName("saveSwitch", {ctx(), dir()});
    }
    tk::Context* ctx() { return &host.environment().context(); }
    std::string dir() { return host.environment().resourceDir().string(); }
    void frame() {
        host.environment().looper().runDue();
        host.environment().windowManager().runFrame();
    }
    void open() {
        module.callByName("showDialogByFlag", {"5", ctx(), dir()});
        frame();
    }
    opsui::CardStorePanel& store() { return *dynamic_cast<opsui::CardStorePanel*>(module.screens().bankCard.get()); }

    sim::SimHost host;
    opsui::Module module;
};

void BM_OpenStore(benchmark::State& state) {
    Loaded loaded(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        loaded.open();
        state.PauseTiming();
        loaded.module.callByName("closeAllDialog", {});
        loaded.module.callByName("onDestory", {});
        loaded.frame();
        state.ResumeTiming();
    }
}

void BM_TabTap(benchmark::State& state) {
    Loaded loaded(static_cast<int>(state.range(0)));
    loaded.open();
    int position = 0;
    for (auto _ : state) {
        // Alternate tabs so every tap binds a card rather than finding it selected already.
        position = 1 - position;
        loaded.store().views().tabList->performItemClick(nullptr, position, 0);
        loaded.frame();
    }
}

// What any screen of N views must at least pay: N plain views made, placed in a row and laid out.
void BM_FloorPlainViews(benchmark::State& state) {
    Loaded loaded(0);
    tk::Context& context = *loaded.ctx();
    const auto count = state.range(0);
    for (auto _ : state) {
        auto row = std::make_shared<tk::LinearLayout>(context, tk::LinearLayout::HORIZONTAL);
        for (std::int64_t i = 0; i < count; ++i) {
            auto view = std::make_shared<tk::View>(context);
            row->addView(view, tk::LayoutParams(10, 10, tk::LayoutParams::Kind::Linear));
        }
        row->measure(tk::MeasureSpec::exactly(1920), tk::MeasureSpec::exactly(1080));
        row->layout(0, 0, 1920, 1080);
        benchmark::DoNotOptimize(row.get());
    }
}

BENCHMARK(BM_OpenStore)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TabTap)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorPlainViews)->Arg(5)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
