#pragma once
// Font measuring for text layout. The toolkit breaks lines itself and asks a measurer only for
// advances and metrics, so the measurer a renderer draws with gives identical line breaks.

#include <string_view>

namespace tk {

/// Font metrics in device pixels for one text size; ascent and top are negative.
struct FontMetrics {
    float top = 0;
    float ascent = 0;
    float descent = 0;
    float bottom = 0;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    /// Advance width in device pixels of UTF-8 `text` set in one line.
    virtual float advance(std::string_view text, float sizePx, bool bold) const = 0;
    virtual FontMetrics metrics(float sizePx) const = 0;
};

/// A deterministic measurer for tests and for machines without fonts: every ASCII character is
/// half the text size wide, every other character a full text size.
class FixedWidthTextMeasurer final : public TextMeasurer {
public:
    float advance(std::string_view text, float sizePx, bool bold) const override;
    FontMetrics metrics(float sizePx) const override;
};

}  // namespace tk
