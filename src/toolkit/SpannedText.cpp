/*
 * Keeps a text with its styling ranges; every kind-specific setter builds a Span and hands it to
 * setSpan, whose single range check guards them all.
 */
#include "toolkit/SpannedText.h"

#include "toolkit/ToolkitError.h"
#include "toolkit/Utf8.h"

namespace tk {

// text_ must stay declared before length_, which is counted from the stored member, not the
// moved-from parameter.
SpannedText::SpannedText(std::string text) : text_(std::move(text)), length_(utf8::utf16Length(text_)) {}

void SpannedText::setSpan(Span span) {
    const int len = length();
    // Empty ranges pass: with length 3, [3, 3) is accepted and [2, 4) throws.
    if (span.start < 0 || span.end < span.start || span.end > len) {
        throw ToolkitError("span [" + std::to_string(span.start) + ", " + std::to_string(span.end) +
            ") is out of the text's range 0.." + std::to_string(len));
    }
    spans_.push_back(std::move(span));
}

void SpannedText::setForegroundColor(int start, int end, ColorInt color) {
    setSpan({SpanKind::ForegroundColor, start, end, color, 1, {}});
}

void SpannedText::setBackgroundColor(int start, int end, ColorInt color) {
    setSpan({SpanKind::BackgroundColor, start, end, color, 1, {}});
}

void SpannedText::setBold(int start, int end) { setSpan({SpanKind::Bold, start, end, 0, 1, {}}); }

void SpannedText::setUnderline(int start, int end) { setSpan({SpanKind::Underline, start, end, 0, 1, {}}); }

// Overlapping proportions do not compound: TextLayout applies only the latest to the base size.
void SpannedText::setRelativeSize(int start, int end, float proportion) {
    setSpan({SpanKind::RelativeSize, start, end, 0, proportion, {}});
}

void SpannedText::setUrl(int start, int end, std::string url) {
    // The 0 colour goes unused, as TextLayout substitutes its linkColor option.
    setSpan({SpanKind::Url, start, end, 0, 1, std::move(url)});
}

}  // namespace tk
