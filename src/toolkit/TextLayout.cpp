#include "toolkit/TextLayout.h"

#include <algorithm>
#include <map>

#include "toolkit/Utf8.h"

namespace tk {
namespace {

constexpr char32_t kEllipsis = 0x2026;
// Sums of advances are compared with the width they were measured for; allow for float order.
constexpr float kFitTolerance = 0.01f;

bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
        (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool noBreakBefore(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"，。、；：！？）」』】》〉〕］｝”’…·％．,.;:!?)]}%ー々ゝゞヽヾぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool noBreakAfter(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【《〈〔［｛“‘([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

bool canBreakBetween(char32_t before, char32_t after) {
    return (isCjk(before) || isCjk(after)) && !noBreakBefore(after) && !noBreakAfter(before);
}

struct Glyph {
    char32_t cp = 0;
    std::size_t byte = 0;
    std::size_t bytes = 0;
    int style = 0;
    float advance = 0;
};

struct Piece {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t paragraphEnd = 0;
    bool ellipsis = false;
    int ellipsisStyle = 0;
};

TextStyle styleAt(const SpannedText& text, const TextLayout::Options& options, int utf16) {
    TextStyle s = options.base;
    for (const Span& span : text.spans()) {
        if (utf16 < span.start || utf16 >= span.end) continue;
        switch (span.kind) {
            case SpanKind::ForegroundColor: s.color = span.color; break;
            case SpanKind::BackgroundColor: s.background = span.color; break;
            case SpanKind::Bold: s.bold = true; break;
            case SpanKind::Underline: s.underline = true; break;
            case SpanKind::RelativeSize: s.sizePx = options.base.sizePx * span.proportion; break;
            case SpanKind::Url:
                s.color = options.linkColor;
                s.underline = true;
                break;
        }
    }
    return s;
}

}  // namespace

TextLayout::TextLayout(const SpannedText& text, const Options& options, const TextMeasurer& measurer) {
    const auto cps = utf8::decode(text.text());
    // What is measured and drawn: the text as decoded, so a malformed sequence shows as U+FFFD.
    std::string display;
    display.reserve(text.text().size());
    std::vector<TextStyle> styles{options.base};
    std::vector<Glyph> glyphs;
    glyphs.reserve(cps.size());
    std::map<std::pair<char32_t, int>, float> advances;
    for (const auto& cp : cps) {
        Glyph g{cp.value, display.size(), 0, 0, 0};
        if (options.singleLine && g.cp == '\n') g.cp = ' ';
        utf8::append(display, g.cp);
        g.bytes = display.size() - g.byte;
        const TextStyle s = text.spans().empty() ? options.base : styleAt(text, options, cp.utf16);
        auto found = std::find(styles.begin(), styles.end(), s);
        g.style = static_cast<int>(found - styles.begin());
        if (found == styles.end()) styles.push_back(s);
        if (g.cp != '\n') {
            auto key = std::make_pair(g.cp, g.style);
            auto it = advances.find(key);
            if (it == advances.end()) {
                const TextStyle& gs = styles[static_cast<std::size_t>(g.style)];
                it = advances.emplace(key, measurer.advance(std::string_view(display).substr(g.byte, g.bytes),
                    gs.sizePx, gs.bold)).first;
            }
            g.advance = it->second;
        }
        glyphs.push_back(g);
    }

    const bool wrap = options.width >= 0 && !options.singleLine;
    const float limit = options.width + kFitTolerance;
    std::vector<Piece> pieces;
    std::size_t ps = 0;
    while (ps <= glyphs.size()) {
        std::size_t pe = ps;
        while (pe < glyphs.size() && glyphs[pe].cp != '\n') ++pe;
        if (!wrap || ps == pe) {
            pieces.push_back({ps, pe, pe, false, 0});
        } else {
            for (std::size_t lineStart = ps; lineStart < pe;) {
                float x = 0;
                std::size_t lastBreak = lineStart;
                std::size_t end = pe;
                for (std::size_t i = lineStart; i < pe; ++i) {
                    const Glyph& g = glyphs[i];
                    if (isSpace(g.cp)) {
                        // Spaces hang at the line's end, so they never push a word over.
                        x += g.advance;
                        lastBreak = i + 1;
                        continue;
                    }
                    if (i > lineStart && !isSpace(glyphs[i - 1].cp) && canBreakBetween(glyphs[i - 1].cp, g.cp)) {
                        lastBreak = i;
                    }
                    if (i > lineStart && x + g.advance > limit) {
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
        std::size_t drawEnd = p.end;
        if (!p.ellipsis) {
            while (drawEnd > p.start && isSpace(glyphs[drawEnd - 1].cp)) --drawEnd;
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
