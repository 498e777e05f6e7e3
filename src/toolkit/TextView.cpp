#include "toolkit/TextView.h"

#include <cstdio>

#include "toolkit/Context.h"
#include "toolkit/Limits.h"
#include "toolkit/ToolkitError.h"

namespace tk {

TextView::TextView(Context& context)
    : View(context), textSizePx_(context.displayMetrics().spToPx(14)) {}

void TextView::changed() {
    layout_.reset();
    layoutWidth_ = -1;
    requestLayout();
    invalidate();
}

namespace {

// Checked before the text is counted or laid out, so that an oversized text costs nothing.
void checkLength(const std::string& text) {
    if (text.size() > limits::MAX_TEXT_BYTES) {
        throw ToolkitError("a text of " + std::to_string(text.size()) + " bytes, more than the " +
            std::to_string(limits::MAX_TEXT_BYTES) + " a text view shows");
    }
}

}  // namespace

void TextView::setText(std::string text) {
    checkLength(text);
    setText(SpannedText(std::move(text)));
}

void TextView::setText(SpannedText text) {
    checkLength(text.text());
    text_ = std::move(text);
    changed();
}

void TextView::setHint(std::string hint) {
    checkLength(hint);
    hint_ = std::move(hint);
    changed();
}

void TextView::setHintTextColor(ColorInt color) {
    hintColor_ = color;
    changed();
}

void TextView::setTextSize(TextUnit unit, float value) {
    const DisplayMetrics& m = context().displayMetrics();
    float px = value;
    switch (unit) {
        case TextUnit::Px: px = value; break;
        case TextUnit::Dip: px = value * m.density; break;
        case TextUnit::Sp: px = value * m.scaledDensity; break;
        case TextUnit::Pt: px = value * m.xdpi / 72; break;
        case TextUnit::In: px = value * m.xdpi; break;
        case TextUnit::Mm: px = value * m.xdpi / 25.4f; break;
    }
    if (!(px >= 0 && px <= limits::MAX_TEXT_SIZE_PX)) {
        throw ToolkitError("a text size of " + std::to_string(px) + " px, outside 0.." +
            std::to_string(static_cast<int>(limits::MAX_TEXT_SIZE_PX)));
    }
    textSizePx_ = px;
    changed();
}

void TextView::setTextColor(ColorInt color) {
    textColor_ = color;
    changed();
}

void TextView::setLinkTextColor(ColorInt color) {
    linkColor_ = color;
    changed();
}

void TextView::setBold(bool bold) {
    bold_ = bold;
    changed();
}

void TextView::setGravity(int gravity) {
    gravity = Gravity::withDefaults(gravity);
    gravity_ = gravity;
    changed();
}

void TextView::setSingleLine(bool singleLine) {
    singleLine_ = singleLine;
    changed();
}

void TextView::setEllipsize(TruncateAt where) {
    ellipsize_ = where;
    changed();
}

void TextView::setMaxLines(int lines) {
    maxLines_ = lines;
    changed();
}

void TextView::setMaxEms(int ems) {
    maxEms_ = ems;
    changed();
}

void TextView::setLines(int lines) {
    maxLines_ = lines;
    minLines_ = lines;
    changed();
}

void TextView::setLineSpacing(float add, float mult) {
    spacingAdd_ = add;
    spacingMult_ = mult;
    changed();
}

void TextView::setIncludeFontPadding(bool include) {
    includeFontPadding_ = include;
    changed();
}

TextLayout::Options TextView::options(float width) const {
    TextLayout::Options o;
    o.base.sizePx = textSizePx_;
    o.base.color = showsHint() ? hintColor_ : textColor_;
    o.base.bold = bold_;
    o.linkColor = linkColor_;
    o.width = width;
    o.singleLine = singleLine_;
    o.maxLines = singleLine_ ? 1 : maxLines_;
    o.ellipsize = ellipsize_;
    o.spacingAdd = spacingAdd_;
    o.spacingMult = spacingMult_;
    o.includeFontPadding = includeFontPadding_;
    o.gravity = gravity_;
    return o;
}

std::unique_ptr<TextLayout> TextView::makeLayout(float width) const {
    const SpannedText shown = showsHint() ? SpannedText(hint_) : text_;
    return std::make_unique<TextLayout>(shown, options(width), context().textMeasurer());
}

const TextLayout& TextView::layoutFor(float width) {
    if (!layout_ || layoutWidth_ != width) {
        layout_ = makeLayout(width);
        layoutWidth_ = width;
    }
    return *layout_;
}

float TextView::verticalOffset(float viewHeight) const {
    if (!layout_) return 0;
    const float box = viewHeight - padding().top - padding().bottom;
    const float room = box - layout_->height();
    // Text taller than its box keeps its first line at the top.
    if (room <= 0) return 0;
    switch (gravity_ & Gravity::VERTICAL_GRAVITY_MASK) {
        case Gravity::CENTER_VERTICAL: return room / 2;
        case Gravity::BOTTOM: return room;
        default: return 0;
    }
}

float TextView::baseline() const {
    if (!layout_) return -1;
    return padding().top + verticalOffset(measuredHeight()) + layout_->firstBaseline();
}

void TextView::onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) {
    using M = MeasureSpec::Mode;
    const Insets& pad = padding();
    float width = widthSpec.size;
    if (widthSpec.mode != M::Exactly) {
        float desired = makeLayout(-1)->maxLineWidth();
        if (!hint_.empty() && !showsHint()) {
            TextLayout hintLayout(SpannedText(hint_), options(-1), context().textMeasurer());
            desired = std::max(desired, hintLayout.maxLineWidth());
        }
        if (maxEms_ > 0) desired = std::min(desired, static_cast<float>(maxEms_) * textSizePx_);
        width = widthSpec.resolve(std::max(desired + pad.left + pad.right, suggestedMinimumWidth()));
    }
    const TextLayout& layout = layoutFor(std::max(0.0f, width - pad.left - pad.right));

    float height = heightSpec.size;
    if (heightSpec.mode != M::Exactly) {
        float desired = layout.height();
        const int lines = static_cast<int>(layout.lines().size());
        if (minLines_ > lines) {
            const FontMetrics fm = context().textMeasurer().metrics(textSizePx_);
            desired += static_cast<float>(minLines_ - lines) *
                ((fm.descent - fm.ascent) * spacingMult_ + spacingAdd_);
        }
        height = heightSpec.resolve(std::max(desired + pad.top + pad.bottom, suggestedMinimumHeight()));
    }
    setMeasuredDimension(width, height);
}

void TextView::onDraw(DisplayList& out, std::int64_t /*frameTimeMs*/) {
    const Insets& pad = padding();
    const TextLayout& layout = layoutFor(std::max(0.0f, width() - pad.left - pad.right));
    const float top = pad.top + verticalOffset(height());
    out.save();
    out.add(ClipRectOp{{pad.left, 0, width() - pad.right, height()}});
    for (const auto& line : layout.lines()) {
        for (const auto& run : line.runs) {
            TextRunOp op;
            op.x = pad.left + line.left + run.x;
            op.baseline = top + line.baseline;
            op.text = run.text;
            op.sizePx = run.style.sizePx;
            op.color = run.style.color;
            op.bold = run.style.bold;
            op.underline = run.style.underline;
            op.background = run.style.background;
            op.width = run.width;
            op.ascent = run.ascent;
            op.descent = run.descent;
            out.add(std::move(op));
        }
    }
    out.restore();
}

std::string TextView::describeDetails() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, ", textColor=%s, textSize=%.2f", Color::toHex(textColor_).c_str(),
        static_cast<double>(textSizePx_));
    return ", text=\"" + text_.text() + "\"" + buf;
}

}  // namespace tk
