#include "toolkit/ToastBubble.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "toolkit/Context.h"
#include "toolkit/TextMeasurer.h"

namespace tk {
namespace {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace

ToastBubble::ToastBubble(Context& context) : View(context) {
    const auto& m = context.displayMetrics();
    textSizePx_ = m.spToPx(14);
    setPadding(m.dpToPx(16), m.dpToPx(12), m.dpToPx(16), m.dpToPx(12));
    setBackgroundColor(0xE6323232);
}

void ToastBubble::setText(std::string text) {
    text_ = std::move(text);
    requestLayout();
}

void ToastBubble::onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) {
    const TextMeasurer& tm = context().textMeasurer();
    const FontMetrics fm = tm.metrics(textSizePx_);
    float w = 0;
    auto lines = splitLines(text_);
    for (auto line : lines) w = std::max(w, tm.advance(line, textSizePx_, false));
    const Insets& pad = padding();
    const float h = static_cast<float>(lines.size()) * (fm.descent - fm.ascent);
    setMeasuredDimension(widthSpec.resolve(std::max(w + pad.left + pad.right, suggestedMinimumWidth())),
        heightSpec.resolve(std::max(h + pad.top + pad.bottom, suggestedMinimumHeight())));
}

void ToastBubble::onDraw(DisplayList& out, std::int64_t /*frameTimeMs*/) {
    const TextMeasurer& tm = context().textMeasurer();
    const FontMetrics fm = tm.metrics(textSizePx_);
    const Insets& pad = padding();
    const float lineHeight = fm.descent - fm.ascent;
    const float contentWidth = width() - pad.left - pad.right;
    float baseline = pad.top - fm.ascent;
    for (auto line : splitLines(text_)) {
        TextRunOp run;
        run.width = tm.advance(line, textSizePx_, false);
        run.x = pad.left + std::max(0.0f, (contentWidth - run.width) / 2);
        run.baseline = baseline;
        run.text = std::string(line);
        run.sizePx = textSizePx_;
        run.color = textColor_;
        run.ascent = fm.ascent;
        run.descent = fm.descent;
        out.add(std::move(run));
        baseline += lineHeight;
    }
}

std::string ToastBubble::describeDetails() const { return ", text=\"" + text_ + "\""; }

}  // namespace tk
