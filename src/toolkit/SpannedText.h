#pragma once
// A text with styling spans over half-open ranges [start, end) of UTF-16 code units. Where spans
// of one kind overlap, the one attached later wins.

#include <string>
#include <vector>

#include "toolkit/Color.h"

namespace tk {

enum class SpanKind { ForegroundColor, BackgroundColor, Bold, Underline, RelativeSize, Url };

struct Span {
    SpanKind kind = SpanKind::ForegroundColor;
    int start = 0;
    int end = 0;
    ColorInt color = 0;     // foreground and background colours (ARGB, alpha respected)
    float proportion = 1;   // relative size: multiplies the view's text size
    std::string url;        // url spans
    bool operator==(const Span&) const = default;
};

class SpannedText {
public:
    SpannedText() = default;
    explicit SpannedText(std::string text);

    /// UTF-8.
    const std::string& text() const { return text_; }
    /// Length in UTF-16 code units, the unit span ranges count in.
    int length() const { return length_; }
    const std::vector<Span>& spans() const { return spans_; }

    /// Attaches a span; throws ToolkitError when start < 0, end < start or end > length().
    void setSpan(Span span);
    void setForegroundColor(int start, int end, ColorInt color);
    void setBackgroundColor(int start, int end, ColorInt color);
    void setBold(int start, int end);
    void setUnderline(int start, int end);
    void setRelativeSize(int start, int end, float proportion);
    void setUrl(int start, int end, std::string url);

    bool operator==(const SpannedText&) const = default;

private:
    std::string text_;
    int length_ = 0;  // counted once: spans are checked against it one by one
    std::vector<Span> spans_;
};

}  // namespace tk
