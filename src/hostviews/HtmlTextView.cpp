/*
 * Shows parsed HTML and turns touches into link taps. The layout does not record where its runs
 * came from, so linkAt() works back from a point to a line, a run, a byte of the styled text and
 * last the Url span covering it. onTouchEvent() asks linkAt() on press and again on release, and
 * linkTapped() runs when both give the same address. Between the two events only the pressed
 * address is kept, so a layout that changes in between is judged as it stands at the release.
 */
#include "hostviews/HtmlTextView.h"

#include <algorithm>

#include "hostviews/Html.h"
#include "toolkit/Context.h"
#include "toolkit/TextMeasurer.h"
#include "toolkit/Utf8.h"

namespace hostviews {
namespace {

// The UTF-8 bytes of U+2026. linkAt() strips them from a shortened line, because the styled text
// does not hold them and the search would fail.
const std::string kEllipsis = "\xE2\x80\xA6";

}  // namespace

HtmlTextView::HtmlTextView(tk::Context& context, opsui::host::NamedFunctions* functions)
    : opsui::host::HtmlTextView(context), functions_(functions) {}

void HtmlTextView::setContent(const std::string& html) { setText(Html::fromHtml(html)); }

void HtmlTextView::setLogReport(bool enabled, std::string functionName) {
    logReport_ = enabled;
    logFunction_ = std::move(functionName);
}

// With height 100, padding 10 above and below and a layout 40 high, the box is 80 and the room 40:
// centred text starts at 30, bottom text at 50. Text that fills or overflows the box starts at the
// top padding whatever the gravity.
float HtmlTextView::textTop() const {
    const tk::TextLayout* lay = layout();
    const float box = height() - padding().top - padding().bottom;
    const float room = box - (lay ? lay->height() : 0);
    if (room <= 0) return padding().top;
    switch (gravity() & tk::Gravity::VERTICAL_GRAVITY_MASK) {
        case tk::Gravity::CENTER_VERTICAL: return padding().top + room / 2;
        case tk::Gravity::BOTTOM: return padding().top + room;
        default: return padding().top;
    }
}

std::optional<std::string> HtmlTextView::linkAt(float x, float y) const {
    const tk::TextLayout* lay = layout();
    if (!lay) return std::nullopt;
    const tk::SpannedText& styled = spannedText();
    bool anyLink = false;
    for (const auto& s : styled.spans()) anyLink = anyLink || s.kind == tk::SpanKind::Url;
    if (!anyLink) return std::nullopt;

    // The lines hold their runs' text but not where it came from: runs follow the text in order
    // and only spaces and line feeds fall between them, so each run is found from where the last
    // one ended. A single-line view shows its line feeds as spaces.
    std::string source = styled.text();
    // One byte replaces one byte, so offsets found in this copy also hold for the styled text.
    if (isSingleLine()) std::replace(source.begin(), source.end(), '\n', ' ');
    const float top = textTop();
    const float localX = x - padding().left;
    std::size_t cursor = 0;
    std::optional<std::size_t> hitByte;
    for (const auto& line : lay->lines()) {
        const bool onLine = y >= top + line.top && y < top + line.bottom;
        for (const auto& run : line.runs) {
            std::string_view piece = run.text;
            if (line.ellipsized && &run == &line.runs.back() && piece.ends_with(kEllipsis)) {
                piece.remove_suffix(kEllipsis.size());
            }
            const std::size_t at = piece.empty() ? std::string::npos : source.find(piece, cursor);
            // A run that is not found leaves the cursor alone, so the runs after it can still be
            // matched.
            if (at == std::string::npos) continue;
            cursor = at + piece.size();
            const float runLeft = line.left + run.x;
            if (!onLine || localX < runLeft || localX >= runLeft + run.width) continue;
            float edge = runLeft;
            // Adds up advances until the edge passes x: from 10 with advances of 8 the edges are
            // 18 and 26, so x = 20 hits the second character.
            for (const auto& cp : tk::utf8::decode(piece)) {
                edge += context().textMeasurer().advance(piece.substr(cp.byte, cp.bytes), run.style.sizePx, run.style.bold);
                if (localX < edge) {
                    hitByte = at + cp.byte;
                    break;
                }
            }
        }
        if (onLine) break;
    }
    if (!hitByte) return std::nullopt;
    // Spans count UTF-16 units while the search counts bytes: a two-byte letter is one unit, a
    // four-byte character two.
    const int offset = tk::utf8::utf16Length(std::string_view(source).substr(0, *hitByte));
    const auto& spans = styled.spans();
    // Walked from the back, so the later of two overlapping links wins.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it) {
        if (it->kind == tk::SpanKind::Url && offset >= it->start && offset < it->end) return it->url;
    }
    return std::nullopt;
}

bool HtmlTextView::onTouchEvent(const tk::MotionEvent& event) {
    using Action = tk::MotionEvent::Action;
    if (event.action == Action::Down) {
        pressedLink_ = isEnabled() ? linkAt(event.x, event.y) : std::nullopt;
        if (pressedLink_) return true;
    } else if (pressedLink_) {
        if (event.action == Action::Move) return true;
        std::optional<std::string> pressed = std::move(pressedLink_);
        // A moved-from optional still holds a value, so this reset is what ends the press, before
        // a listener can run.
        pressedLink_.reset();
        if (event.action == Action::Up && linkAt(event.x, event.y) == pressed) linkTapped(*pressed);
        return true;
    }
    return tk::TextView::onTouchEvent(event);
}

void HtmlTextView::linkTapped(const std::string& url) {
    if (linkListener_) linkListener_(url);
    if (logReport_ && functions_ != nullptr) functions_->callByName(logFunction_, {opsui::host::Value(url)});
}

}  // namespace hostviews
