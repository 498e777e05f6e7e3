#pragma once
// The host's horizontal progress bar: a track across the content box and a fill for
// progress / max from the left. Attributes and style are accepted and ignored.

#include "hostapi/Value.h"
#include "hostapi/HostViews.h"

namespace hostviews {

class HorizontalProgressBar final : public opsui::host::HorizontalProgressBar {
public:
    explicit HorizontalProgressBar(tk::Context& context, const opsui::host::Value& attributes = {},
        const opsui::host::Value& style = {});
    std::string typeName() const override { return "HorizontalProgressBar"; }

    /// At least 1.
    void setMax(int max) override;
    int max() const override { return max_; }
    /// Clamped to 0 .. max.
    void setProgress(int progress) override;
    int progress() const override { return progress_; }
    void setColors(tk::ColorInt track, tk::ColorInt fill) override;

protected:
    void onDraw(tk::DisplayList& out, std::int64_t frameTimeMs) override;
    std::string describeDetails() const override;

private:
    int max_ = 100;
    int progress_ = 0;
    tk::ColorInt track_ = 0xFF444444;
    tk::ColorInt fill_ = 0xFFFFC83D;
};

}  // namespace hostviews
