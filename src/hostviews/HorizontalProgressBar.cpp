/*
 * Holds a progress value within 0 and a maximum of at least 1, which each setter stores before
 * invalidating and drawing turns into a fill width.
 */
#include "hostviews/HorizontalProgressBar.h"

#include <algorithm>

namespace hostviews {

HorizontalProgressBar::HorizontalProgressBar(
    tk::Context& context, const opsui::host::Value& /*attributes*/, const opsui::host::Value& /*style*/)
    : opsui::host::HorizontalProgressBar(context) {}

void HorizontalProgressBar::setMax(int max) {
    // The floor of 1 keeps the division in onDraw away from zero.
    max_ = std::max(1, max);
    // Lowering max from 100 to 40 cuts a progress of 70 to 40; raising it again does not bring 70
    // back.
    progress_ = std::min(progress_, max_);
    invalidate();
}

void HorizontalProgressBar::setProgress(int progress) {
    // Clamped against the current max, so set a larger max first: 150 before setMax(200) is stored
    // as 100 by default.
    progress_ = std::clamp(progress, 0, max_);
    invalidate();
}

void HorizontalProgressBar::setColors(tk::ColorInt track, tk::ColorInt fill) {
    track_ = track;
    fill_ = fill;
    invalidate();
}

void HorizontalProgressBar::onDraw(tk::DisplayList& out, std::int64_t /*frameTimeMs*/) {
    const tk::Insets& pad = padding();
    const float left = pad.left;
    // Padding wider than the view gives an empty box, not a negative width.
    const float right = std::max(left, width() - pad.right);
    const float top = pad.top;
    const float bottom = std::max(top, height() - pad.bottom);
    out.add(tk::FillRectOp{{left, top, right, bottom}, track_});
    const float filled = (right - left) * static_cast<float>(progress_) / static_cast<float>(max_);
    if (filled > 0) out.add(tk::FillRectOp{{left, top, left + filled, bottom}, fill_});
}

std::string HorizontalProgressBar::describeDetails() const {
    return ", progress=" + std::to_string(progress_) + "/" + std::to_string(max_);
}

}  // namespace hostviews
