// Laying out the module's texts: a notice body wrapped to the notice page's width, a row title
// ellipsized to one line, a mixed Latin and Chinese rules text and a chat-like text of emoji,
// flags and keycaps (whose clusters are iterated), measured with the renderer's
// own measurer (its advance cache warm, as it is on a screen that has drawn once). The floor does
// the work no layout can skip: decoding the text and asking the measurer for every character.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "render/PangoTextMeasurer.h"
#include "toolkit/TextLayout.h"
#include "toolkit/Utf8.h"

namespace {

struct Sample {
    const char* name;
    std::string text;
    float width;
    int maxLines;
    bool singleLine;
};

const std::vector<Sample>& samples() {
    static const std::vector<Sample> all = {
        {"notice",
            "〖每日任务〗完成可领取钻石×20。活动期间，每日登录游戏即可领取登录奖励，连续登录7天可额外获得"
            "价值￥648的豪华礼包！详情请见官网 https://www.vopel.example/events/2026/spring?from=notice "
            "如有疑问请联系客服，我们将尽快为您处理，请稍候⋯⋯",
            520, 1000, false},
        {"title", "累计登陆送黄金礼券，限时三天，先到先得，数量有限送完即止", 300, 1, true},
        {"rules",
            "1. Each account may claim the reward once per day.\n2. 理财卡购买后立即生效，每日可领取钻石 x 100。\n"
            "3. Rewards expire after 30 days; 未领取的奖励将在到期后自动发放至邮箱。",
            600, 1000, false},
        {"emoji",
            "恭喜🎉🎉 玩家「小明👍🏽」获得🇨🇳限定皮肤！点赞❤️❤️ 按1\uFE0F\u20E3领取，全家👨\u200D👩\u200D👧一起玩，"
            "活动地址 https://www.vopel.example/share?id=648&from=chat 快来吧😀😀😀",
            420, 1000, false},
    };
    return all;
}

void BM_Layout(benchmark::State& state) {
    const render::PangoTextMeasurer measurer;
    const Sample& sample = samples()[static_cast<std::size_t>(state.range(0))];
    const tk::SpannedText text(sample.text);
    tk::TextLayout::Options options;
    options.base.sizePx = 26;
    options.width = sample.width;
    options.maxLines = sample.maxLines;
    options.singleLine = sample.singleLine;
    options.ellipsize = sample.singleLine ? tk::TruncateAt::End : tk::TruncateAt::None;
    for (auto _ : state) {
        const tk::TextLayout layout(text, options, measurer);
        benchmark::DoNotOptimize(layout.height());
    }
    state.SetLabel(sample.name);
}
BENCHMARK(BM_Layout)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_FloorDecodeAndMeasure(benchmark::State& state) {
    const render::PangoTextMeasurer measurer;
    const Sample& sample = samples()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state) {
        float width = 0;
        for (const auto& cp : tk::utf8::decode(sample.text)) {
            width += measurer.advance(std::string_view(sample.text).substr(cp.byte, cp.bytes), 26, false);
        }
        benchmark::DoNotOptimize(width);
    }
    state.SetLabel(sample.name);
}
BENCHMARK(BM_FloorDecodeAndMeasure)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
