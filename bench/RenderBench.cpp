// Drawing a full 1920 x 1080 screen of about 150 views: colour, bitmap and nine-patch
// backgrounds, and a text run in every view. And screenshots of the module's own screens (the
// activities panel and the card store as their bundled scenarios open them): drawing, encoding
// as PNG and both together, beside their floors: clearing a frame of that size, and writing as
// many bytes as the PNG holds.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "module/Module.h"
#include "render/DefaultImageSet.h"
#include "render/PangoTextMeasurer.h"
#include "render/Renderer.h"
#include "sim/Fixture.h"
#include "sim/SimHost.h"
#include "support/ScreenshotFloors.h"

namespace {

// The grid gives 15 x 10 = 150 cells of 1920 / 15 = 128 by 1080 / 10 = 108 pixels. Changing the
// counts changes the number of drawing operations as well as the cell size, so results from before
// and after can't be compared.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kColumns = 15;
constexpr int kRows = 10;

// Records the screen as one display list: a fill for the whole frame, then for each cell a
// background chosen by its index, a text run and a view marker. Pictures, text widths and font
// metrics are worked out here, so a caller that builds the list before its loop doesn't time them.
tk::DisplayList busyScreen() {
    const render::PangoTextMeasurer measurer;
    const auto panel = render::drawDefaultImage(*render::findImageSpec("tivoran_bg"));
    const auto button = render::drawDefaultImage(*render::findImageSpec("tivoran_eachitem_button"));
    const float edge = static_cast<float>(render::panelBorderWidth(*render::findImageSpec("tivoran_bg")) + 2);
    const float cellW = static_cast<float>(kWidth) / kColumns;
    const float cellH = static_cast<float>(kHeight) / kRows;
    // These metrics are used for every run below, so the size here must stay equal to the run's
    // sizePx.
    const auto metrics = measurer.metrics(22);

    tk::DisplayList list;
    list.add(tk::FillRectOp{{0, 0, kWidth, kHeight}, 0xFF203040});
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const int i = row * kColumns + col;
            // The save and the restore at the end of the cell bracket its translation and clip.
            // Without them each cell would be offset from the previous one and clipped to its
            // area.
            list.save();
            // A margin of 4 pixels on each side leaves 120 x 100 of the 128 x 108 cell. Cell 16
            // (row 1, column 1) starts at 132, 112.
            list.add(tk::TranslateOp{col * cellW + 4, row * cellH + 4});
            list.add(tk::ClipRectOp{{0, 0, cellW - 8, cellH - 8}});
            const tk::RectF bounds{0, 0, cellW - 8, cellH - 8};
            switch (i % 3) {
                // The product stays below the alpha byte: the largest index here is 147, and 147 *
                // 0x10305 is 9,747,423, under 0xFFFFFF. Every fill is therefore opaque; cell 3
                // gets 0xFF03090F.
                case 0: list.add(tk::FillRectOp{bounds, 0xFF000000u | static_cast<tk::ColorInt>(i * 0x10305)}); break;
                case 1: list.add(tk::ImageOp{bounds, button, std::nullopt, std::nullopt}); break;
                default: list.add(tk::ImageOp{bounds, panel, std::nullopt, tk::Insets{edge, edge, edge, edge}}); break;
            }
            tk::TextRunOp run;
            // Odd cells mix Chinese and digits while even ones are Latin, so both kinds of text
            // are drawn in each frame.
            run.text = i % 2 ? "理财卡 " + std::to_string(i) : "Item " + std::to_string(i);
            run.sizePx = 22;
            run.x = 10;
            run.baseline = cellH / 2 + 8;
            run.color = tk::Color::WHITE;
            run.width = measurer.advance(run.text, run.sizePx, false);
            run.ascent = metrics.ascent;
            run.descent = metrics.descent;
            list.add(run);
            list.add(tk::ViewMarkerOp{bounds, i, "TextView"});
            list.restore();
        }
    }
    return list;
}

// The list and the renderer are made once, outside the loop, so an iteration covers only the
// render call and the bitmap it returns. The argument sets the first render option: 0 is labelled
// plain, 1 overlay.
void BM_RenderFullScreen(benchmark::State& state) {
    const tk::DisplayList list = busyScreen();
    render::Renderer renderer(render::RenderOptions{state.range(0) != 0, tk::Color::BLACK});
    for (auto _ : state) {
        tk::Bitmap shot = renderer.render({{&list, 0, {}}}, kWidth, kHeight);
        benchmark::DoNotOptimize(shot.pixels.data());
    }
    state.SetLabel(state.range(0) ? "overlay" : "plain");
}
BENCHMARK(BM_RenderFullScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Building each string is part of the measured time. The number wraps at 100,000, so longer runs
// meet the same texts again.
void BM_MeasureText(benchmark::State& state) {
    const render::PangoTextMeasurer measurer;
    int i = 0;
    for (auto _ : state) {
        // Distinct texts, so the measurer's cache does not answer every call.
        benchmark::DoNotOptimize(measurer.advance("累计登陆送黄金礼券 " + std::to_string(i++ % 100000), 28, false));
    }
}
BENCHMARK(BM_MeasureText);

// A bundled fixture's host with the module, one screen open and its pictures arrived.
struct OpenScreen {
    OpenScreen(const char* fixture, const char* flag)
        : host(sim::loadFixtureFile(std::filesystem::path(OPSUI_SCENARIOS_DIR) / "fixtures" / fixture)), module(host) {
        host.setModule(&module);
        module.setConsoleSink([](const std::string&) {});
        tk::Context* ctx = &host.environment().context();
        const std::string dir = host.environment().resourceDir().string();
        module.callByName("switchModule", {ctx, dir});
        module.callByName("showDialogByFlag", {flag, ctx, dir});
        // The clock moves on before the frame is run, so that what became due in those 500 ms is
        // already in place when the layers are read.
        host.environment().looper().advance(500);
        host.environment().windowManager().runFrame();
    }
    // A layer refers to its display list by pointer, so keep this object alive for as long as its
    // layers are in use.
    std::vector<render::Layer> layers() { return render::Renderer::layersOf(host.environment().windowManager()); }
    // Rounds to the nearest pixel, since a plain cast would turn 1919.9 into 1919.
    int width() { return static_cast<int>(std::lround(host.environment().windowManager().screenWidth())); }
    int height() { return static_cast<int>(std::lround(host.environment().windowManager().screenHeight())); }

    // The host must stay declared before the module: members are initialised in this order and the
    // module is constructed from the host. Destruction runs the other way, module first.
    sim::SimHost host;
    opsui::Module module;
};

// Holds only pointers to string literals, so the copies handed to the registered benchmarks stay
// valid until they run.
struct ScreenCase {
    const char* name;
    const char* fixture;
    const char* flag;
};
constexpr ScreenCase kScreens[] = {{"activities", "activities-panel.json", "4"}, {"store", "card-store.json", "5"}};

enum class Part { Draw, Encode, Both };

// Times one part of a screenshot on a single open screen. The layers are gathered once before the
// loop, so neither opening the screen nor collecting them is counted.
void screenshot(benchmark::State& state, ScreenCase screen, Part part) {
    OpenScreen open(screen.fixture, screen.flag);
    render::Renderer renderer(render::RenderOptions{}, open.host.environment().bitmapCache());
    const auto layers = open.layers();
    const auto file = bench::scratchFile(std::string(screen.name) + ".png");
    // Encode never draws inside the loop, so this is the frame it writes each time. For the other
    // parts it means the first timed draw isn't the renderer's first.
    renderer.drawFrame(layers, open.width(), open.height());
    for (auto _ : state) {
        if (part != Part::Encode) renderer.drawFrame(layers, open.width(), open.height());
        if (part != Part::Draw && !renderer.writeFramePng(file)) state.SkipWithError("cannot write the screenshot");
    }
    if (part != Part::Draw) state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    // Draw writes no file; removing a path that doesn't exist is not an error.
    std::filesystem::remove(file);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("BM_FloorClear", bench::floorClearFrame)->Unit(ms);
    for (const ScreenCase& screen : kScreens) {
        const std::string name = screen.name;
        // The write floor needs its byte count at registration, so each screen is rendered once
        // beforehand. If that fails the count stays 0.
        std::size_t pngBytes = 0;
        {
            OpenScreen open(screen.fixture, screen.flag);
            render::Renderer renderer(render::RenderOptions{}, open.host.environment().bitmapCache());
            const auto file = bench::scratchFile(name + "-size.png");
            if (renderer.renderToPng(open.layers(), open.width(), open.height(), file)) {
                pngBytes = std::filesystem::file_size(file);
            }
            std::filesystem::remove(file);
        }
        // Drawing composites large pictures and encoding deflates on several threads: their CPU
        // time is the whole process's, beside the time they take.
        benchmark::RegisterBenchmark(("BM_ScreenshotDraw/" + name).c_str(), screenshot, screen, Part::Draw)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(ms);
        benchmark::RegisterBenchmark(("BM_ScreenshotEncode/" + name).c_str(), screenshot, screen, Part::Encode)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(ms);
        benchmark::RegisterBenchmark(("BM_FloorWrite/" + name).c_str(), bench::floorWriteBytes, pngBytes)->Unit(ms);
        benchmark::RegisterBenchmark(("BM_Screenshot/" + name).c_str(), screenshot, screen, Part::Both)
            ->MeasureProcessCPUTime()
            ->UseRealTime()
            ->Unit(ms);
    }
    // Everything above only registers; the timed loops run here, each screenshot benchmark opening
    // a screen of its own.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
