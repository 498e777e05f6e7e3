#include "toolkit/TextMeasurer.h"

#include "toolkit/Utf8.h"

namespace tk {

float FixedWidthTextMeasurer::advance(std::string_view text, float sizePx, bool /*bold*/) const {
    // Summed code point by code point in order, without a list of them (a text measures its
    // glyphs one by one, so this runs for nearly every glyph laid out).
    struct Sum {
        float sizePx;
        float width = 0;
    } sum{sizePx};
    utf8::forEach(
        text,
        [](void* context, const utf8::CodePoint& cp) {
            auto& s = *static_cast<Sum*>(context);
            s.width += cp.value < 0x80 ? s.sizePx * 0.5f : s.sizePx;
        },
        &sum);
    return sum.width;
}

FontMetrics FixedWidthTextMeasurer::metrics(float sizePx) const {
    return {-sizePx * 0.95f, -sizePx * 0.8f, sizePx * 0.2f, sizePx * 0.25f};
}

}  // namespace tk
