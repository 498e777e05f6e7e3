// The gift-received dialog on the simulated host, handed 10, 10,000 and 100,000 goods received
// and as many exchanged: showing it (setAndshowGiftDetialDialog and the first frame; the dialog's
// views are built by the first call and kept) and the end of its animation, where the goods'
// cells appear, each beside its floor (as many plain views built and laid out as the action
// made, measured on the dialog itself). Only the module's own operations and taps drive it.

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "hostapi/PrizeModel.h"
#include "hostapi/Value.h"
#include "module/Module.h"
#include "module/ids/ViewIds.h"
#include "sim/SimHost.h"
#include "support/LoadedModule.h"
#include "support/ViewFloor.h"

namespace {

using bench::ScreenWork;
using bench::ViewFloor;
namespace host = opsui::host;

// The goods as the host hands them over: a list it made once and keeps.
host::Value prizes(int count) {
    std::vector<host::PrizeModelPtr> list;
    list.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto prize = std::make_shared<host::PrizeModel>();
        prize->goodname = "宠物粮" + std::to_string(i);
        prize->goodcount = std::to_string(1 + i % 99);
        prize->good_pic_url = "https://img.test/prize.png";
        list.push_back(std::move(prize));
    }
    return host::Value::listOf(host::HostList<host::PrizeModel>(std::move(list)));
}

// The animation's length before the goods show: the big ring's fade ends 3000 ms after the start.
constexpr std::int64_t ANIMATION_MS = 3000;

struct Loaded : bench::LoadedModule {
    explicit Loaded(int goods)
        : LoadedModule(sim::parseFixtureText(R"({"device": {"width": 1920, "height": 1080, "scaledDensity": 3.0},
                                          "images": {"https://img.test/prize.png": {"width": 120, "height": 120,
                                                     "color": "#cc6633"}}})",
              "bench.json")),
          received(prizes(goods)),
          exchanged(prizes(goods)) {
        module.callByName("switchModule", {ctx(), dir()});
        // Warm: the dialog built, its pictures drawn and texts measured before anything is timed.
        show();
        finishAnimation();
        close();
    }
    void settle() {
        frame();
        releaseTranscript();
    }
    void show() {
        module.callByName("setAndshowGiftDetialDialog", {ctx(), dir(), received, exchanged});
        settle();
    }
    void finishAnimation() {
        host.environment().looper().advance(ANIMATION_MS);
        settle();
    }
    void close() {
        find(opsui::sendGiftDefineID).performClick();
        settle();
    }
    host::Value received;
    host::Value exchanged;
};

void showDialog(benchmark::State& state, int goods) {
    Loaded loaded(goods);
    ViewFloor::timeEach(state, loaded.host.environment().windowManager(), ViewFloor::Nothing{}, [&] { loaded.show(); }, [&] {
        loaded.finishAnimation();
        loaded.close();
    });
}

void animationEnd(benchmark::State& state, int goods) {
    Loaded loaded(goods);
    ViewFloor::timeEach(state, loaded.host.environment().windowManager(), [&] { loaded.show(); }, [&] { loaded.finishAnimation(); },
        [&] { loaded.close(); });
}

void floorViews(benchmark::State& state, long views) {
    Loaded loaded(0);
    ViewFloor::run(state, *loaded.ctx(), views);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto us = benchmark::kMicrosecond;
    for (int goods : {10, 10000, 100000}) {
        const std::string arg = "/" + std::to_string(goods);
        ScreenWork showing;
        ScreenWork ending;
        {
            Loaded loaded(goods);
            showing = ViewFloor::measure(&loaded.host.environment().windowManager(), [&] { loaded.show(); });
            ending = ViewFloor::measure(&loaded.host.environment().windowManager(), [&] { loaded.finishAnimation(); });
        }
        benchmark::RegisterBenchmark(("BM_ShowGiftDialog" + arg).c_str(), showDialog, goods)->Unit(us);
        benchmark::RegisterBenchmark(("BM_FloorShowGiftDialog" + arg).c_str(), floorViews, showing.floorViews())->Unit(us);
        benchmark::RegisterBenchmark(("BM_GiftAnimationEnd" + arg).c_str(), animationEnd, goods)->Unit(us);
        benchmark::RegisterBenchmark(("BM_FloorGiftAnimationEnd" + arg).c_str(), floorViews, ending.floorViews())->Unit(us);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
