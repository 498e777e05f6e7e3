// The activities panel on the simulated host, warm (its pictures decoded and its text measured
// by earlier openings): opening it (build, bind, show and the first frame), a row tap and a
// refresh, with 10, 10,000 and 100,000 activities and 1 and 50 adverts; a screenshot of it,
// drawing and encoding apart; and 10,000 open, close and destroy cycles.
//
// Each figure runs beside its floor, registered with the numbers measured on the screen itself:
// building and laying out as many plain toolkit views as the action made, without pictures or
// text and without any of its other allocations (the counters views, allocs and heapBytes say
// what the action did). A screenshot's floors are clearing the frame and writing as many bytes
// as its PNG holds; a whole run's floor is starting the same program to print its help.

// GCC 12 warns of an overlap in the standard library's string concatenation that cannot happen.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "module/Module.h"
#include "module/activities_panel/ActivitiesPanel.h"
#include "render/Renderer.h"
#include "sim/SimHost.h"
#include "support/HeapCounter.h"
#include "support/LoadedModule.h"
#include "support/LargeLists.h"
#include "support/ScreenshotFloors.h"
#include "support/ViewFloor.h"

namespace {

using bench::ScreenWork;
using bench::ViewFloor;

using sim::Json;

// Activities [from, to).
Json activityList(int from, int to) {
    Json list = Json::array();
    for (int i = from; i < to; ++i) {
        const std::string id = std::to_string(i);
        list.push_back({{"act_id", id}, {"act_style", i % 3 == 0 ? "4" : (i % 3 == 1 ? "7" : "14")},
            {"info_id", "9" + id}, {"act_title", "活动" + id}, {"act_content", "<p>第" + id + "号活动的说明。</p>"},
            {"pic_url", i % 2 == 0 ? "https://img.test/p.png" : ""}, {"jumpurl", "jump://" + id},
            {"titleicon", i % 2 == 0 ? "1" : "2"}, {"realicon", "1"}, {"user_finish_time", "0"},
            {"currentTime", 1767225600}, {"act_beg_time", 1766620800}, {"act_end_time", 1769904000}});
    }
    return list;
}

sim::Fixture fixtureWith(int activities, int adverts) {
    const Json list = activityList(0, std::min(activities, bench::FIXTURE_CHUNK));
    Json ads = Json::array();
    for (int i = 0; i < adverts; ++i) {
        const std::string id = "a" + std::to_string(i);
        ads.push_back({{"act_id", id}, {"act_style", "4"}, {"info_id", "9" + id}, {"pic_url", "https://img.test/a.png"}});
    }
    const Json json = {{"device", {{"width", 1920}, {"height", 1080}, {"scaledDensity", 3.0}}},
        {"switches", {{"main_act_switch", "1"}, {"lucky_act_switch", "1"}}},
        {"images", {{"https://img.test/a.png", {{"width", 600}, {"height", 300}, {"color", "#3366cc"}}},
                       {"https://img.test/p.png", {{"width", 600}, {"height", 300}, {"color", "#cc6633"}}}}},
        {"host", {{"sdk_act_id", {"20112"}}, {"sdk_ads_id", {"20111"}}, {"initMode", {{"buyType", "1"}}},
                     {"dataMap", {{"20112", list}, {"20111", ads}}}}}};
    sim::Fixture fixture = sim::parseFixture(json, "bench.json");
    if (activities <= bench::FIXTURE_CHUNK) return fixture;
    auto map = bench::editableDataMap(fixture);
    for (int from = bench::FIXTURE_CHUNK; from < activities; from += bench::FIXTURE_CHUNK) {
        const Json more = {{"host", {{"dataMap", {{"20112", activityList(from, std::min(activities, from + bench::FIXTURE_CHUNK))}}}}}};
        const sim::Fixture part = sim::parseFixture(more, "bench.json");
        bench::appendList((*map)["20112"], (*part.host.dataMap)->at("20112"));
    }
    fixture.host.dataMap = map;
    return fixture;
}

// One host and one module for a whole benchmark, text measured with the renderer's font.
struct Loaded : bench::LoadedModule {
    Loaded(int activities, int adverts) : LoadedModule(fixtureWith(activities, adverts)) {
        module.callByName("saveSwitch", {ctx(), dir()});
        // Warm: the pictures are decoded and the texts measured once before anything is timed.
        open();
        close();
    }
    void open() {
        module.callByName("showDialogByFlag", {"4", ctx(), dir()});
        frame();
    }
    void close() {
        module.callByName("closeAllDialog", {});
        module.callByName("onDestory", {});
        frame();
        releaseTranscript();
    }
    void tap(int position) {
        panel().listView()->performItemClick(nullptr, position, position);
        frame();
        releaseTranscript();
    }
    opsui::ActivitiesPanel& panel() {
        return *dynamic_cast<opsui::ActivitiesPanel*>(module.screens().activitiesPanel.get());
    }
};

template <class F>
ScreenWork measure(const tk::WindowManager* screen, F&& action) {
    return ViewFloor::measure(screen, std::forward<F>(action));
}

void setCounters(benchmark::State& state, const ScreenWork& w) { ViewFloor::setCounters(state, w); }

void openPanel(benchmark::State& state, int activities, int adverts) {
    Loaded loaded(activities, adverts);
    ScreenWork w;
    for (auto _ : state) {
        w = measure(&loaded.host.environment().windowManager(), [&] { loaded.open(); });
        state.PauseTiming();
        loaded.close();
        state.ResumeTiming();
    }
    setCounters(state, w);
}

void rowTap(benchmark::State& state, int activities, int adverts) {
    Loaded loaded(activities, adverts);
    loaded.open();
    int position = 0;
    ScreenWork w;
    for (auto _ : state) {
        // Alternate rows so each tap shows a notice rather than bringing the adverts back.
        w = measure(&loaded.host.environment().windowManager(), [&] { loaded.tap(position); });
        position = 1 - position;
    }
    setCounters(state, w);
}

void refresh(benchmark::State& state, int activities, int adverts) {
    Loaded loaded(activities, adverts);
    loaded.open();
    ScreenWork w;
    for (auto _ : state) {
        w = measure(&loaded.host.environment().windowManager(), [&] {
            loaded.module.callByName("dataBindToView", {});
            loaded.frame();
        });
        loaded.host.transcript().release(loaded.host.transcript().size());
    }
    setCounters(state, w);
}

// The floor of an action that made `views` views: as many plain views made and laid out.
void floorViews(benchmark::State& state, ScreenWork work) {
    Loaded loaded(0, 0);
    ViewFloor::run(state, *loaded.ctx(), work.floorViews());
}

// A screenshot of the open panel: the drawing of the frame, and its encoding as PNG.
void screenshotDraw(benchmark::State& state) {
    Loaded loaded(10, 1);
    loaded.open();
    render::Renderer renderer(render::RenderOptions{}, loaded.host.environment().bitmapCache());
    const auto& windows = loaded.host.environment().windowManager();
    for (auto _ : state) renderer.drawFrame(render::Renderer::layersOf(windows), 1920, 1080);
}

void screenshotEncode(benchmark::State& state) {
    Loaded loaded(10, 1);
    loaded.open();
    render::Renderer renderer(render::RenderOptions{}, loaded.host.environment().bitmapCache());
    renderer.drawFrame(render::Renderer::layersOf(loaded.host.environment().windowManager()), 1920, 1080);
    const auto file = bench::scratchFile("shot.png");
    for (auto _ : state) {
        if (!renderer.writeFramePng(file)) state.SkipWithError("cannot write the screenshot");
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    std::filesystem::remove(file);
}

// 10,000 cycles of opening, closing and destroying the panel, the transcript streamed to a file:
// the views alive come back to where they were after every destroy, and the heap grows by no
// more than the bytes per cycle reported.
void openCloseDestroyCycles(benchmark::State& state) {
    Loaded loaded(10, 1);
    const auto file = bench::scratchFile("transcript.jsonl");
    loaded.host.transcript().streamTo(file);
    const long baseline = tk::View::liveCount();
    long leftOver = 0;
    std::size_t heapBefore = 0;
    std::int64_t cycles = 0;
    for (auto _ : state) {
        if (cycles == 100) heapBefore = bench::HeapCounter::bytesInUse();  // after the first cycles settled
        loaded.open();
        loaded.close();
        leftOver = std::max(leftOver, tk::View::liveCount() - baseline);
        ++cycles;
    }
    const std::size_t heapAfter = bench::HeapCounter::bytesInUse();
    loaded.host.transcript().closeStream();
    state.counters["viewsLeftAfterDestroy"] = static_cast<double>(leftOver);
    state.counters["heapGrowthPerCycle"] =
        cycles > 100 ? (static_cast<double>(heapAfter) - static_cast<double>(heapBefore)) / static_cast<double>(cycles - 100) : 0;
    state.counters["transcriptPerCycle"] =
        static_cast<double>(std::filesystem::file_size(file)) / static_cast<double>(std::max<std::int64_t>(cycles, 1));
    std::filesystem::remove(file);
}

// A whole `opsui-sim run` of a bundled scenario, from the process's start to its exit, beside a
// start of the same program that does nothing (its help text).
void runProgram(benchmark::State& state, std::string command) {
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError(("failed: " + command).c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto us = benchmark::kMicrosecond;
    for (int activities : {10, 10000, 100000}) {
        for (int adverts : {1, 50}) {
            const std::string args = "/" + std::to_string(activities) + "/" + std::to_string(adverts);
            // The work a screen does, measured once on its own host, sets its floor's numbers.
            ScreenWork opening;
            ScreenWork tapping;
            ScreenWork refreshing;
            {
                Loaded loaded(activities, adverts);
                opening = measure(&loaded.host.environment().windowManager(), [&] { loaded.open(); });
                tapping = measure(&loaded.host.environment().windowManager(), [&] { loaded.tap(1); });
            }
            {
                // A refresh as the benchmark repeats it: on the opened panel, after one before it.
                Loaded loaded(activities, adverts);
                loaded.open();
                auto refreshNow = [&] {
                    loaded.module.callByName("dataBindToView", {});
                    loaded.frame();
                };
                refreshNow();
                refreshing = measure(&loaded.host.environment().windowManager(), refreshNow);
            }
            benchmark::RegisterBenchmark(("BM_OpenPanel" + args).c_str(), openPanel, activities, adverts)->Unit(us);
            benchmark::RegisterBenchmark(("BM_FloorOpenPanel" + args).c_str(), floorViews, opening)->Unit(us);
            benchmark::RegisterBenchmark(("BM_RowTap" + args).c_str(), rowTap, activities, adverts)->Unit(us);
            benchmark::RegisterBenchmark(("BM_FloorRowTap" + args).c_str(), floorViews, tapping)->Unit(us);
            benchmark::RegisterBenchmark(("BM_Refresh" + args).c_str(), refresh, activities, adverts)->Unit(us);
            benchmark::RegisterBenchmark(("BM_FloorRefresh" + args).c_str(), floorViews, refreshing)->Unit(us);
        }
    }
    benchmark::RegisterBenchmark("BM_ScreenshotDraw", screenshotDraw)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FloorScreenshotDraw", bench::floorClearFrame)->Unit(benchmark::kMillisecond);
    std::size_t pngBytes = 0;
    {
        Loaded loaded(10, 1);
        loaded.open();
        render::Renderer renderer(render::RenderOptions{}, loaded.host.environment().bitmapCache());
        renderer.drawFrame(render::Renderer::layersOf(loaded.host.environment().windowManager()), 1920, 1080);
        const auto file = bench::scratchFile("size.png");
        if (renderer.writeFramePng(file)) pngBytes = std::filesystem::file_size(file);
        std::filesystem::remove(file);
    }
    benchmark::RegisterBenchmark("BM_ScreenshotEncode", screenshotEncode)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FloorScreenshotWrite", bench::floorWriteBytes, pngBytes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_OpenCloseDestroyCycles", openCloseDestroyCycles)->Iterations(10000)->Unit(us);

    const std::string sim = OPSUI_SIM_PROGRAM;
    const std::string out = bench::scratchFile("run").string();
    benchmark::RegisterBenchmark("BM_ScenarioRun/activities-panel", runProgram,
        sim + " run " OPSUI_SCENARIOS_DIR "/activities-panel.json --out " + out + " > /dev/null")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FloorProgramStart", runProgram, sim + " --help > /dev/null")->Unit(benchmark::kMillisecond);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(out);
    return 0;
}
