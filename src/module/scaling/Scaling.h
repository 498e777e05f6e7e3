#pragma once
// Screen metrics and the conversion from design pixels to device pixels. The metrics are taken
// once (getScreenDpi) and kept; every conversion needs them and throws ModuleError before.
// Scaled sizes are real device pixels, handed to the toolkit unrounded.

#include <optional>

#include "toolkit/Context.h"
#include "toolkit/LayoutParams.h"

namespace opsui {

/// Absent until taken. screenWidth is the longer side, screenHeight the shorter, in device
/// pixels; screenDPI is the scaled density; both rates are device pixels per design pixel.
struct ScreenMetrics {
    std::optional<double> screenWidth;
    std::optional<double> screenHeight;
    std::optional<double> screenDPI;
    std::optional<double> widthRate;
    std::optional<double> heightRate;
};

class Scaling {
public:
    /// Takes the metrics from the context's display; an absent context takes nothing.
    void getScreenDpi(const tk::Context* context);
    const ScreenMetrics& metrics() const { return metrics_; }
    bool hasMetrics() const { return metrics_.screenWidth.has_value(); }
    double screenWidth() const;
    double screenHeight() const;
    /// The single scale factor, min(screenWidth / 1136, screenHeight / 640).
    double widthRate() const;
    double heightRate() const;

    // Placement parameters in device pixels. "Pass" means -1 and -2 are kept as they are.
    tk::LayoutParams getRelaLayoutParams(double width, double height) const;  // special values pass
    tk::LayoutParams getRelaLayoutMatchParentParams() const;
    tk::LayoutParams getRelaLayoutWrapContentParams() const;
    tk::LayoutParams getAbsListViewParams(double width, double height) const;  // special values pass
    tk::LayoutParams getFrameLayoutParams(double width, double height) const;  // every value scaled
    tk::LayoutParams getFrameLayoutMatchParentParams() const;
    tk::LayoutParams getFrameLayoutContentParentParams() const;
    tk::LayoutParams getLinearLayoutParams(double width, double height) const;  // every value scaled
    tk::LayoutParams getLinearLayoutMatchParentParams() const;
    tk::LayoutParams getLinearLayoutWrapContentParams() const;
    /// Fills the parent's width; the height scaled.
    tk::LayoutParams getHeightLinearLayoutParams(double height) const;

    /// n design pixels in device pixels (the screens' margins and paddings).
    double marginLeftTen(double n) const;
    double marginHeightTen(double n) const;
    /// 0, -1 and -2 unchanged, any other value scaled.
    double RelaLayoutWidth(double width) const;
    double RelaLayoutHeight(double height) const;
    /// A design text size in the toolkit's scale-independent unit.
    double getTextSize(double designSize) const;

private:
    const ScreenMetrics& require(const char* operation) const;
    double scalePassing(double size, const char* operation) const;

    ScreenMetrics metrics_;
};

}  // namespace opsui
