// Drawing a full 1920 x 1080 screen of about 150 views: colour, bitmap and nine-patch
// backgrounds, and a text run in every view.

#include <benchmark/benchmark.h>

#include <string>

#include "render/DefaultImageSet.h"
#include "render/PangoTextMeasurer.h"
#include "render/Renderer.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kColumns = 15;
constexpr int kRows = 10;

tk::DisplayList busyScreen() {
    const render::PangoTextMeasurer measurer;
    const auto panel = render::drawDefaultImage(*render::findImageSpec("tivoran_bg"));
    const auto button = render::drawDefaultImage(*render::findImageSpec("tivoran_eachitem_button"));
    const float edge = static_cast<float>(render::panelBorderWidth(*render::findImageSpec("tivoran_bg")) + 2);
    const float cellW = static_cast<float>(kWidth) / kColumns;
    const float cellH = static_cast<float>(kHeight) / kRows;
    const auto metrics = measurer.metrics(22);

    tk::DisplayList list;
    list.add(tk::FillRectOp{{0, 0, kWidth, kHeight}, 0xFF203040});
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const int i = row * kColumns + col;
            list.save();
            list.add(tk::TranslateOp{col * cellW + 4, row * cellH + 4});
            list.add(tk::ClipRectOp{{0, 0, cellW - 8, cellH - 8}});
            const tk::RectF bounds{0, 0, cellW - 8, cellH - 8};
            switch (i % 3) {
                case 0: list.add(tk::FillRectOp{bounds, 0xFF000000u | static_cast<tk::ColorInt>(i * 0x10305)}); break;
                case 1: list.add(tk::ImageOp{bounds, button, std::nullopt, std::nullopt}); break;
                default: list.add(tk::ImageOp{bounds, panel, std::nullopt, tk::Insets{edge, edge, edge, edge}}); break;
            }
            tk::TextRunOp run;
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

void BM_MeasureText(benchmark::State& state) {
    const render::PangoTextMeasurer measurer;
    int i = 0;
    for (auto _ : state) {
        // Distinct texts, so the measurer's cache does not answer every call.
        benchmark::DoNotOptimize(measurer.advance("累计登陆送黄金礼券 " + std::to_string(i++ % 100000), 28, false));
    }
}
BENCHMARK(BM_MeasureText);

}  // namespace
