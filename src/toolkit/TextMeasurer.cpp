#include "toolkit/TextMeasurer.h"

#include "toolkit/Utf8.h"

namespace tk {

float FixedWidthTextMeasurer::advance(std::string_view text, float sizePx, bool /*bold*/) const {
    float width = 0;
    for (const auto& cp : utf8::decode(text)) width += cp.value < 0x80 ? sizePx * 0.5f : sizePx;
    return width;
}

FontMetrics FixedWidthTextMeasurer::metrics(float sizePx) const {
    return {-sizePx * 0.95f, -sizePx * 0.8f, sizePx * 0.2f, sizePx * 0.25f};
}

}  // namespace tk
