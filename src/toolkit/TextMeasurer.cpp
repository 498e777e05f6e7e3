#include "toolkit/TextMeasurer.h"

namespace tk {

float FixedWidthTextMeasurer::advance(std::string_view text, float sizePx, bool /*bold*/) const {
    float width = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        width += c < 0x80 ? sizePx * 0.5f : sizePx;
        i += static_cast<std::size_t>(length);
    }
    return width;
}

FontMetrics FixedWidthTextMeasurer::metrics(float sizePx) const {
    return {-sizePx * 0.95f, -sizePx * 0.8f, sizePx * 0.2f, sizePx * 0.25f};
}

}  // namespace tk
