#include "toolkit/TextLayout.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "toolkit/LineBreaker.h"
#include "toolkit/Utf8.h"

namespace tk {
namespace {

// The advances of a text's single code points, by code point, weight and size: one open table of
// twice as many places as the text has glyphs, made in one allocation (a hash map allocated a
// node for every distinct glyph).
class AdvanceTable {
public:
    struct Slot {
        std::uint64_t key = 0;
        float advance = 0;
        bool used = false;
    };
    explicit AdvanceTable(std::size_t glyphs) : slots_(std::bit_ceil(std::max<std::size_t>(glyphs * 2, 8))) {}
    /// The place of `key`: its advance when used, else the free place to keep it in.
    Slot& at(std::uint64_t key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = static_cast<std::size_t>((key ^ (key >> 29)) * 0x9E3779B97F4A7C15ULL) & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            if (!slot.used || slot.key == key) return slot;
        }
    }

private:
    std::vector<Slot> slots_;
};

constexpr char32_t kEllipsis = 0x2026;
// Sums of advances are compared with the width they were measured for; allow for float order.
constexpr float kFitTolerance = 0.01f;

// The spaces that hang at a line's end: every space separator that is not a no-break space, and
// the tab. Nothing else hangs, so a full stop or a closing bracket counts towards the width.
bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x205F ||
        c == 0x3000;
}

// One grapheme cluster: measured, broken around and drawn whole.
struct Glyph {
    char32_t cp = 0;        // its first code point
    std::size_t byte = 0;   // in the displayed text
    std::size_t bytes = 0;
    int utf16 = 0;          // where it starts in the given text
    int style = 0;
    float advance = 0;
    bool single = true;     // one code point
    bool breakBefore = false;
};

bool hangs(const Glyph& g) { return g.single && isSpace(g.cp); }
bool endsParagraph(const Glyph& g) { return LineBreaker::isMandatoryBreak(g.cp); }

struct Piece {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t paragraphEnd = 0;
    bool ellipsis = false;
    int ellipsisStyle = 0;
};

// The style of every glyph, found in one sweep over the span boundaries, so that the cost grows
// with the text plus the spans rather than their product. Where spans of one kind overlap, the
// one attached later (the higher index) wins; a link colours and underlines like its own spans.
class StyleSweep {
public:
    StyleSweep(const SpannedText& text, const TextLayout::Options& options) : text_(text), options_(options) {
        const auto& spans = text.spans();
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].end <= spans[i].start) continue;
            bounds_.push_back({spans[i].start, i, true});
            bounds_.push_back({spans[i].end, i, false});
        }
        std::sort(bounds_.begin(), bounds_.end(), [](const Bound& a, const Bound& b) { return a.at < b.at; });
    }

    /// The style at `utf16`, which only grows from one call to the next; `changed` says whether
    /// it may differ from the one the previous call returned.
    const TextStyle& at(int utf16, bool& changed) {
        bool moved = false;
        while (next_ < bounds_.size() && bounds_[next_].at <= utf16) {
            apply(bounds_[next_++]);
            moved = true;
        }
        changed = moved || !computed_;
        if (changed) compute();
        return style_;
    }

private:
    struct Bound {
        int at;
        std::size_t span;
        bool open;
    };
    void apply(const Bound& b) {
        const Span& span = text_.spans()[b.span];
        auto change = [&](std::set<std::size_t>& active) {
            if (b.open) active.insert(b.span);
            else active.erase(b.span);
        };
        const int step = b.open ? 1 : -1;
        switch (span.kind) {
            case SpanKind::ForegroundColor: change(color_); break;
            case SpanKind::BackgroundColor: change(background_); break;
            case SpanKind::Bold: bold_ += step; break;
            case SpanKind::Underline: underline_ += step; break;
            case SpanKind::RelativeSize: change(size_); break;
            case SpanKind::Url:
                change(color_);
                underline_ += step;
                break;
        }
    }
    void compute() {
        computed_ = true;
        const auto& spans = text_.spans();
        style_ = options_.base;
        if (!color_.empty()) {
            const Span& top = spans[*color_.rbegin()];
            style_.color = top.kind == SpanKind::Url ? options_.linkColor : top.color;
        }
        if (!background_.empty()) style_.background = spans[*background_.rbegin()].color;
        if (!size_.empty()) style_.sizePx = options_.base.sizePx * spans[*size_.rbegin()].proportion;
        if (bold_ > 0) style_.bold = true;
        if (underline_ > 0) style_.underline = true;
    }

    const SpannedText& text_;
    const TextLayout::Options& options_;
    std::vector<Bound> bounds_;
    std::size_t next_ = 0;
    std::set<std::size_t> color_;
    std::set<std::size_t> background_;
    std::set<std::size_t> size_;
    int bold_ = 0;
    int underline_ = 0;
    bool computed_ = false;
    TextStyle style_;
};

// Styles in a form that orders, so that each glyph finds its style's number without a search.
using StyleKey = std::tuple<float, ColorInt, bool, bool, bool, ColorInt>;
StyleKey keyOf(const TextStyle& s) {
    return {s.sizePx, s.color, s.bold, s.underline, s.background.has_value(), s.background.value_or(0)};
}

}  // namespace

TextLayout::TextLayout(const SpannedText& text, const Options& options, const TextMeasurer& measurer) {
    const auto cps = utf8::decode(text.text());
    // What is measured and drawn: the text as decoded, so a malformed sequence shows as U+FFFD.
    std::string display;
    display.reserve(text.text().size());
    std::vector<TextStyle> styles{options.base};
    std::map<StyleKey, int> styleIndex{{keyOf(options.base), 0}};
    std::vector<Glyph> glyphs;  // one per code point first, merged into clusters below
    glyphs.reserve(cps.size());
    StyleSweep sweep(text, options);
    int currentStyle = 0;
    for (std::size_t k = 0; k < cps.size(); ++k) {
        char32_t c = cps[k].value;
        if (options.singleLine && LineBreaker::isMandatoryBreak(c)) {
            if (c == '\n' && k > 0 && cps[k - 1].value == '\r') continue;  // CR LF shows as one space
            c = ' ';
        }
        bool changed = false;
        const TextStyle& s = sweep.at(cps[k].utf16, changed);
        if (changed) {
            auto [found, added] = styleIndex.emplace(keyOf(s), static_cast<int>(styles.size()));
            if (added) styles.push_back(s);
            currentStyle = found->second;
        }
        glyphs.push_back({c, display.size(), 0, cps[k].utf16, currentStyle});
        utf8::append(display, c);
    }

    std::vector<std::uint8_t> flags;
    if (!LineBreaker::findClusters(display, flags)) {
        std::size_t kept = 0;
        for (std::size_t k = 0; k < glyphs.size(); ++k) {
            if (kept == 0 || (flags[glyphs[k].byte] & LineBreaker::CLUSTER) != 0) glyphs[kept++] = glyphs[k];
            else glyphs[kept - 1].single = false;
        }
        glyphs.resize(kept);
    }
    // An advance depends on the size and weight only, not on colours or underlines.
    AdvanceTable advances(glyphs.size());
    std::map<std::tuple<std::string_view, float, bool>, float> clusterAdvances;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        Glyph& g = glyphs[i];
        g.bytes = (i + 1 < glyphs.size() ? glyphs[i + 1].byte : display.size()) - g.byte;
        if (endsParagraph(g)) continue;  // a mandatory break is neither measured nor drawn
        const TextStyle& s = styles[static_cast<std::size_t>(g.style)];
        const std::string_view piece = std::string_view(display).substr(g.byte, g.bytes);
        if (g.single) {
            // Code point (21 bits), weight and the size's bits in one word.
            const std::uint64_t key = (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(s.sizePx)) << 22) |
                (s.bold ? 1ULL << 21 : 0) | g.cp;
            AdvanceTable::Slot& slot = advances.at(key);
            if (!slot.used) slot = {key, measurer.advance(piece, s.sizePx, s.bold), true};
            g.advance = slot.advance;
        } else {
            auto key = std::make_tuple(piece, s.sizePx, s.bold);
            auto it = clusterAdvances.find(key);
            if (it == clusterAdvances.end()) {
                it = clusterAdvances.emplace(key, measurer.advance(piece, s.sizePx, s.bold)).first;
            }
            g.advance = it->second;
        }
    }

    const bool wrap = options.width >= 0 && !options.singleLine;
    const float limit = options.width + kFitTolerance;
    // Opportunities are looked for only in a paragraph found not to fit: most texts are labels
    // that never wrap. A paragraph starts the text or follows a mandatory break, so the rules
    // need nothing before it.
    auto findBreaks = [&](std::size_t from, std::size_t to) {
        const std::size_t end = to < glyphs.size() ? glyphs[to].byte : display.size();
        LineBreaker::findBreaks(display, flags, glyphs[from].byte, end);
        for (std::size_t i = from; i < to; ++i) glyphs[i].breakBefore = (flags[glyphs[i].byte] & LineBreaker::BREAK) != 0;
    };
    // Hanging spaces never push a line over, so a line fits when no other glyph ends past it.
    auto fits = [&](std::size_t from, std::size_t to) {
        float x = 0;
        for (std::size_t i = from; i < to; ++i) {
            if (!hangs(glyphs[i]) && x + glyphs[i].advance > limit) return false;
            x += glyphs[i].advance;
        }
        return true;
    };
    std::vector<Piece> pieces;
    std::size_t ps = 0;
    while (ps <= glyphs.size()) {
        std::size_t pe = ps;
        while (pe < glyphs.size() && !endsParagraph(glyphs[pe])) ++pe;
        if (!wrap || ps == pe || fits(ps, pe)) {
            pieces.push_back({ps, pe, pe, false, 0});
        } else {
            findBreaks(ps, pe);
            for (std::size_t lineStart = ps; lineStart < pe;) {
                float x = 0;
                std::size_t lastBreak = lineStart;
                std::size_t end = pe;
                for (std::size_t i = lineStart; i < pe; ++i) {
                    const Glyph& g = glyphs[i];
                    if (hangs(g)) {
                        x += g.advance;
                        continue;
                    }
                    if (i > lineStart && g.breakBefore) lastBreak = i;
                    if (i > lineStart && x + g.advance > limit) {
                        // No opportunity on the line: the cut falls between two clusters.
                        end = lastBreak > lineStart ? lastBreak : i;
                        break;
                    }
                    x += g.advance;
                }
                pieces.push_back({lineStart, end, pe, false, 0});
                lineStart = end;
            }
        }
        ps = pe + 1;
    }
    totalLines_ = static_cast<int>(pieces.size());
    const std::size_t shown = std::min(pieces.size(), static_cast<std::size_t>(std::max(0, options.maxLines)));

    auto ellipsisWidth = [&](int style) {
        std::string e;
        utf8::append(e, kEllipsis);
        const TextStyle& st = styles[static_cast<std::size_t>(style)];
        return measurer.advance(e, st.sizePx, st.bold);
    };
    auto cutForEllipsis = [&](Piece& p) {
        const int lineStyle = p.start < glyphs.size() ? glyphs[p.start].style : 0;
        const float ellW = ellipsisWidth(lineStyle);
        float acc = 0;
        std::size_t i = p.start;
        while (i < p.end && acc + glyphs[i].advance + ellW <= limit) acc += glyphs[i++].advance;
        // The ellipsis takes the style of the text it stands for.
        p.ellipsisStyle = i < p.end ? glyphs[i].style : i > p.start ? glyphs[i - 1].style : lineStyle;
        p.end = i;
        p.ellipsis = true;
    };
    if (options.ellipsize == TruncateAt::End && options.width >= 0 && shown > 0) {
        if (options.singleLine) {
            Piece& p = pieces.front();
            float w = 0;
            for (std::size_t i = p.start; i < p.end; ++i) w += glyphs[i].advance;
            if (w > limit) cutForEllipsis(p);
        } else if (pieces.size() > shown) {
            // More text follows the last shown line, so it always ends in an ellipsis.
            Piece& p = pieces[shown - 1];
            p.end = p.paragraphEnd;
            cutForEllipsis(p);
        }
    }

    float y = 0;
    for (std::size_t li = 0; li < shown; ++li) {
        const Piece& p = pieces[li];
        Line line;
        line.ellipsized = p.ellipsis;
        line.start = p.start < glyphs.size() ? glyphs[p.start].utf16 : text.length();
        line.end = p.end < glyphs.size() ? glyphs[p.end].utf16 : text.length();
        std::size_t drawEnd = p.end;
        if (!p.ellipsis) {
            while (drawEnd > p.start && hangs(glyphs[drawEnd - 1])) --drawEnd;
        }
        float x = 0;
        for (std::size_t i = p.start; i < drawEnd;) {
            std::size_t j = i;
            Run run;
            run.style = styles[static_cast<std::size_t>(glyphs[i].style)];
            run.x = x;
            while (j < drawEnd && glyphs[j].style == glyphs[i].style) {
                run.text.append(display, glyphs[j].byte, glyphs[j].bytes);
                run.width += glyphs[j].advance;
                ++j;
            }
            x += run.width;
            line.runs.push_back(std::move(run));
            i = j;
        }
        if (p.ellipsis) {
            const TextStyle& st = styles[static_cast<std::size_t>(p.ellipsisStyle)];
            const float w = ellipsisWidth(p.ellipsisStyle);
            if (line.runs.empty() || !(line.runs.back().style == st)) {
                Run run;
                run.style = st;
                run.x = x;
                line.runs.push_back(std::move(run));
            }
            utf8::append(line.runs.back().text, kEllipsis);
            line.runs.back().width += w;
            x += w;
        }
        line.width = x;

        FontMetrics m{0, 0, 0, 0};
        bool first = true;
        auto take = [&](float sizePx) {
            const FontMetrics fm = measurer.metrics(sizePx);
            if (first) {
                m = fm;
                first = false;
                return;
            }
            m.top = std::min(m.top, fm.top);
            m.ascent = std::min(m.ascent, fm.ascent);
            m.descent = std::max(m.descent, fm.descent);
            m.bottom = std::max(m.bottom, fm.bottom);
        };
        for (auto& run : line.runs) {
            const FontMetrics fm = measurer.metrics(run.style.sizePx);
            run.ascent = fm.ascent;
            run.descent = fm.descent;
            take(run.style.sizePx);
        }
        if (first) take(options.base.sizePx);  // an empty line is as high as the view's font

        float above = m.ascent;
        float below = m.descent;
        const bool isFirst = li == 0;
        const bool isLast = li + 1 == shown;
        if (isFirst && options.includeFontPadding) above = m.top;
        if (isLast && options.includeFontPadding) below = m.bottom;
        const float extra = isLast ? 0 : (below - above) * (options.spacingMult - 1) + options.spacingAdd;
        line.top = y;
        line.baseline = y - above;
        line.bottom = y + (below - above) + extra;
        y = line.bottom;
        maxWidth_ = std::max(maxWidth_, line.width);
        lines_.push_back(std::move(line));
    }
    height_ = y;
    layoutWidth_ = options.width >= 0 ? options.width : maxWidth_;
    const int h = options.gravity & Gravity::HORIZONTAL_GRAVITY_MASK;
    for (auto& line : lines_) {
        float room = layoutWidth_ - line.width;
        if (room <= 0) continue;  // a line wider than the space starts at the left edge
        if (h == Gravity::CENTER_HORIZONTAL) line.left = room / 2;
        if (h == Gravity::RIGHT) line.left = room;
    }
}

}  // namespace tk
