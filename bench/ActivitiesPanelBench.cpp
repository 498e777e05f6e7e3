// The activities panel on the simulated host with growing activity lists: opening it (build,
// bind, show and the first frame), a row tap, and a refresh, beside a floor that only allocates
// and links as many plain view-sized objects as there are activities.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "module/Module.h"
#include "module/activities_panel/ActivitiesPanel.h"
#include "sim/SimHost.h"

namespace {

using sim::Json;

Json fixtureWith(int activities) {
    Json list = Json::array();
    for (int i = 0; i < activities; ++i) {
        const std::string id = std::to_string(i);
        list.push_back({{"act_id", id}, {"act_style", i % 3 == 0 ? "4" : (i % 3 == 1 ? "7" : "14")},
            {"info_id", "9" + id}, {"act_title", "活动" + id}, {"act_content", "<p>第" + id + "号活动的说明。</p>"},
            {"pic_url", i % 2 == 0 ? "https://img.test/p.png" : ""}, {"jumpurl", "jump://" + id},
            {"titleicon", i % 2 == 0 ? "1" : "2"}, {"realicon", "1"}, {"user_finish_time", "0"},
            {"currentTime", 1767225600}, {"act_beg_time", 1766620800}, {"act_end_time", 1769904000}});
    }
    Json adverts = Json::array({{{"act_id", "a1"}, {"act_style", "4"}, {"info_id", "9a1"}, {"pic_url", "https://img.test/a.png"}}});
    return {{"device", {{"width", 1920}, {"height", 1080}, {"scaledDensity", 3.0}}},
        {"switches", {{"main_act_switch", "1"}, {"lucky_act_switch", "1"}}},
        {"host", {{"sdk_act_id", {"20112"}}, {"sdk_ads_id", {"20111"}}, {"initMode", {{"buyType", "1"}}},
                     {"dataMap", {{"20112", list}, {"20111", adverts}}}}}};
}

// One host and one module for a whole benchmark: a host is costly to make (its resource folder).
struct Loaded {
    explicit Loaded(int activities)
        : host(sim::parseFixture(fixtureWith(activities), "bench.json"), sim::SimOptions{{}, false}), module(host) {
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
        module.callByName("showDialogByFlag", {"4", ctx(), dir()});
        frame();
    }
    opsui::ActivitiesPanel& panel() {
        return *dynamic_cast<opsui::ActivitiesPanel*>(module.screens().activitiesPanel.get());
    }

    sim::SimHost host;
    opsui::Module module;
};

void BM_OpenPanel(benchmark::State& state) {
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

void BM_RowTap(benchmark::State& state) {
    Loaded loaded(static_cast<int>(state.range(0)));
    loaded.open();
    int position = 0;
    for (auto _ : state) {
        // Alternate rows so each tap shows a notice rather than bringing the adverts back.
        loaded.panel().listView()->performItemClick(nullptr, position, position);
        loaded.frame();
        position = 1 - position;
    }
}

void BM_Refresh(benchmark::State& state) {
    Loaded loaded(static_cast<int>(state.range(0)));
    loaded.open();
    for (auto _ : state) {
        loaded.module.callByName("dataBindToView", {});
        loaded.frame();
    }
}

// What any panel of N rows must at least pay: N view-sized allocations linked together.
void BM_FloorAllocateAndLink(benchmark::State& state) {
    struct Node {
        std::unique_ptr<Node> next;
        unsigned char body[sizeof(tk::View)];
    };
    const auto count = state.range(0);
    for (auto _ : state) {
        std::unique_ptr<Node> head;
        for (std::int64_t i = 0; i < count; ++i) {
            auto node = std::make_unique<Node>();
            node->next = std::move(head);
            head = std::move(node);
        }
        benchmark::DoNotOptimize(head.get());
        while (head) head = std::move(head->next);  // unlinked one by one: no deep recursion
    }
}

BENCHMARK(BM_OpenPanel)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowTap)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Refresh)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorAllocateAndLink)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
