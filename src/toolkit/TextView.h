#pragma once
// A view that shows a styled text, broken into lines by TextLayout with the context's measurer.
// Text sizes are set in scale-independent units (px = sp x scaledDensity) and kept in device
// pixels; every size here is a real number of device pixels, never rounded.
//
// Choices: the default text is 14 sp, black, TOP|LEFT; maxEms caps the wrap width at
// ems x text size; setLines(n) makes the view exactly n lines high; a line wider than the
// content box (single line without ellipsis) is cut at the right padding edge by clipping;
// vertical gravity moves only a text block shorter than the content box (a taller one stays at
// the top); URL spans draw underlined in the link colour.

#include <climits>
#include <memory>
#include <optional>

#include "toolkit/SpannedText.h"
#include "toolkit/TextLayout.h"
#include "toolkit/View.h"

namespace tk {

/// Units of setTextSize(unit, value), with the platform codes.
enum class TextUnit : int { Px = 0, Dip = 1, Sp = 2, Pt = 3, In = 4, Mm = 5 };

class TextView : public View {
public:
    explicit TextView(Context& context);
    std::string typeName() const override { return "TextView"; }

    void setText(std::string text);
    void setText(SpannedText text);
    /// The plain text (UTF-8), without its spans.
    const std::string& text() const { return text_.text(); }
    const SpannedText& spannedText() const { return text_; }
    /// Shown in the hint colour while the text is empty.
    void setHint(std::string hint);
    const std::string& hint() const { return hint_; }
    void setHintTextColor(ColorInt color);

    /// Scale-independent units.
    void setTextSize(float sp) { setTextSize(TextUnit::Sp, sp); }
    void setTextSize(TextUnit unit, float value);
    float textSizePx() const { return textSizePx_; }
    void setTextColor(ColorInt color);
    ColorInt currentTextColor() const { return textColor_; }
    void setLinkTextColor(ColorInt color);
    void setBold(bool bold);
    bool isBold() const { return bold_; }

    /// Places the text block in the content box; the horizontal part aligns every line.
    void setGravity(int gravity);
    int gravity() const { return gravity_; }
    void setSingleLine(bool singleLine);
    bool isSingleLine() const { return singleLine_; }
    void setEllipsize(TruncateAt where);
    TruncateAt ellipsize() const { return ellipsize_; }
    void setMaxLines(int lines);
    int maxLines() const { return maxLines_; }
    void setMaxEms(int ems);
    int maxEms() const { return maxEms_; }
    /// Exactly this many lines high (and no more shown).
    void setLines(int lines);
    /// Extra space below each line but the last: (descent - ascent) x (mult - 1) + add px.
    void setLineSpacing(float add, float mult);
    void setIncludeFontPadding(bool include);

    /// Top padding + vertical gravity offset + the first line's baseline; valid after measuring.
    float baseline() const override;
    /// The lines as last laid out for drawing or measuring (null before the first measure).
    const TextLayout* layout() const { return layout_.get(); }

protected:
    void onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) override;
    void onDraw(DisplayList& out, std::int64_t frameTimeMs) override;
    std::string describeDetails() const override;

private:
    bool showsHint() const { return text_.text().empty() && !hint_.empty(); }
    TextLayout::Options options(float width) const;
    std::unique_ptr<TextLayout> makeLayout(float width) const;
    const TextLayout& layoutFor(float width);
    float verticalOffset(float viewHeight) const;
    void changed();

    SpannedText text_;
    std::string hint_;
    float textSizePx_;
    ColorInt textColor_ = Color::BLACK;
    ColorInt hintColor_ = 0xFF808080;
    ColorInt linkColor_ = 0xFF0000EE;
    bool bold_ = false;
    int gravity_ = Gravity::TOP | Gravity::LEFT;
    bool singleLine_ = false;
    TruncateAt ellipsize_ = TruncateAt::None;
    int maxLines_ = INT_MAX;
    int minLines_ = 0;
    int maxEms_ = -1;
    float spacingAdd_ = 0;
    float spacingMult_ = 1;
    bool includeFontPadding_ = true;
    std::unique_ptr<TextLayout> layout_;
    float layoutWidth_ = -1;
};

}  // namespace tk
