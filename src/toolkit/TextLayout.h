#pragma once
// Lines of styled text broken to a width, positioned in device pixels from the top-left of the
// text block. It asks the measurer only for advances and font metrics, so whoever draws the runs
// with the same measurer draws exactly these lines.
//
// Breaking: at the line break opportunities of LineBreaker (the platform's rules, Chinese locale,
// with the game's tailorings), between two grapheme clusters only when nothing else fits; a
// cluster is measured and drawn whole. Spaces hang at the end of a line and do not count towards
// its width; every mandatory break (LF, CR LF, CR, VT, FF, NEL, LS, PS) ends a paragraph. The
// extra line spacing, (descent - ascent) x (mult - 1) + add, goes below every line but the last
// shown one and is not rounded.

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Constants.h"
#include "toolkit/SpannedText.h"
#include "toolkit/TextMeasurer.h"

namespace tk {

struct TextStyle {
    float sizePx = 0;
    ColorInt color = Color::BLACK;
    bool bold = false;
    bool underline = false;
    std::optional<ColorInt> background;
    bool operator==(const TextStyle&) const = default;
};

class TextLayout {
public:
    struct Options {
        TextStyle base;
        ColorInt linkColor = Color::BLUE;
        float width = -1;  // available width; < 0 lays every paragraph out on one line
        bool singleLine = false;  // newlines show as spaces and nothing wraps
        int maxLines = INT_MAX;
        TruncateAt ellipsize = TruncateAt::None;  // only End is applied
        float spacingAdd = 0;
        float spacingMult = 1;
        bool includeFontPadding = true;
        int gravity = Gravity::TOP | Gravity::LEFT;  // the horizontal part aligns each line
    };
    /// One piece of a line in one style; `x` is from the line's start.
    struct Run {
        std::string text;
        float x = 0;
        float width = 0;
        TextStyle style;
        float ascent = 0;
        float descent = 0;
    };
    struct Line {
        float left = 0;  // alignment offset within the layout width
        float top = 0;
        float baseline = 0;
        float bottom = 0;  // including the extra spacing below it
        float width = 0;
        bool ellipsized = false;
        int start = 0;  // the range of the given text it shows, in UTF-16 units, hanging spaces
        int end = 0;    // included, a mandatory break and the ellipsis not
        std::vector<Run> runs;
    };

    TextLayout(const SpannedText& text, const Options& options, const TextMeasurer& measurer);

    /// The lines that are shown (at most maxLines).
    const std::vector<Line>& lines() const { return lines_; }
    /// Every line the text needs at this width, shown or not.
    int totalLineCount() const { return totalLines_; }
    /// Height of the shown lines.
    float height() const { return height_; }
    /// The widest shown line.
    float maxLineWidth() const { return maxWidth_; }
    /// The width lines are aligned in: the given width, or the widest line when unbounded.
    float layoutWidth() const { return layoutWidth_; }
    float firstBaseline() const { return lines_.empty() ? 0 : lines_.front().baseline; }

private:
    std::vector<Line> lines_;
    int totalLines_ = 0;
    float height_ = 0;
    float maxWidth_ = 0;
    float layoutWidth_ = 0;
};

}  // namespace tk
