/*
 * Turns one display reading into a single scale factor and derives layout sizes, margins and text
 * sizes from it. getScreenDpi has to succeed first, because require guards each read of the
 * metrics; only the fill and wrap parameters and the values returned unscaled work earlier.
 * Relative and list parameters keep the special sizes, while frame and linear ones multiply
 * whatever they get. Text does not use the factor but the screen height and density.
 */
#include "module/scaling/Scaling.h"

#include <charconv>
#include <string>

#include "module/base/ModuleError.h"
#include "module/scaling/DesignSizes.h"
#include "toolkit/Limits.h"

namespace opsui {

namespace {

// The display reports single-precision numbers; they are read as the decimal they print as, so a
// density given as 2.8 compares equal to 2.8 at the strict thresholds of getTextSize.
double fromFloat(float value) {
    char text[32];
    // to_chars writes the shortest decimal that reads back as the same float and adds no
    // terminator, hence the end pointer. Widening 2.8f directly would give about 2.79999995.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double out = value;
    std::from_chars(text, end, out);
    return out;
}

// Exact comparison is sound here, since small whole numbers have an exact double form.
bool isSpecial(double size) { return size == MATCH_PARENT || size == WRAP_CONTENT; }

tk::LayoutParams params(double width, double height, tk::LayoutParams::Kind kind) {
    return tk::LayoutParams(static_cast<float>(width), static_cast<float>(height), kind);
}

}  // namespace

void Scaling::getScreenDpi(const tk::Context* context) {
    // Metrics taken earlier stay in force, and without any the conversions go on throwing.
    if (!context) return;
    const tk::DisplayMetrics& display = context->displayMetrics();
    const double width = fromFloat(display.widthPixels);
    const double height = fromFloat(display.heightPixels);
    const double density = fromFloat(display.scaledDensity);
    // A display far out of range would give negative or endless sizes to every screen: refused,
    // and the metrics stay as they were.
    const double longest = tk::limits::MAX_SCREEN_SIDE;
    const bool sideOk = width >= 1 && width <= longest && height >= 1 && height <= longest;
    // Written as a negated range so that a NaN density, which fails both comparisons, is refused
    // too; sideOk turns NaN sides down the same way.
    if (!sideOk || !(density >= tk::limits::MIN_DENSITY && density <= tk::limits::MAX_DENSITY)) {
        throw ModuleError("getScreenDpi: a screen of " + std::to_string(width) + " x " + std::to_string(height) +
            " at density " + std::to_string(density) + " is outside 1..4096 pixels a side and density 0.1..16");
    }
    // The game runs in landscape: a portrait or square reading is turned round.
    metrics_.screenWidth = width > height ? width : height;
    // A reading of 1080 x 1920 is stored as width 1920 and height 1080.
    metrics_.screenHeight = width > height ? height : width;
    metrics_.screenDPI = density;
    // For 1024 x 768 the rates are 1.2 and about 0.901, and both end up as 0.901; taking 1.2 would
    // make the design 1363 pixels wide.
    double heightRate = *metrics_.screenHeight / DESIGN_HEIGHT;
    double widthRate = *metrics_.screenWidth / DESIGN_WIDTH;
    // The tighter side decides, so a screen keeps its proportions on any display.
    if (heightRate > widthRate) heightRate = widthRate;
    else widthRate = heightRate;
    // The two rates are equal from here on, so width and height conversions may use either.
    metrics_.heightRate = heightRate;
    metrics_.widthRate = widthRate;
}

// Testing the width alone is enough for all five fields, because getScreenDpi sets them together
// after its checks.
const ScreenMetrics& Scaling::require(const char* operation) const {
    if (!hasMetrics()) throw ModuleError(std::string(operation) + ": the screen metrics have not been taken yet");
    return metrics_;
}

double Scaling::screenWidth() const { return *require("screenWidth").screenWidth; }
double Scaling::screenHeight() const { return *require("screenHeight").screenHeight; }
double Scaling::widthRate() const { return *require("widthRate").widthRate; }
double Scaling::heightRate() const { return *require("heightRate").heightRate; }

// A special size returns before the metrics are needed; 0 still requires them, unlike in
// RelaLayoutWidth.
double Scaling::scalePassing(double size, const char* operation) const {
    return isSpecial(size) ? size : size * *require(operation).widthRate;
}

tk::LayoutParams Scaling::getRelaLayoutParams(double width, double height) const {
    return params(scalePassing(width, "getRelaLayoutParams"), scalePassing(height, "getRelaLayoutParams"),
        tk::LayoutParams::Kind::Relative);
}

tk::LayoutParams Scaling::getRelaLayoutMatchParentParams() const {
    return params(MATCH_PARENT, MATCH_PARENT, tk::LayoutParams::Kind::Relative);
}

tk::LayoutParams Scaling::getRelaLayoutWrapContentParams() const {
    return params(WRAP_CONTENT, WRAP_CONTENT, tk::LayoutParams::Kind::Relative);
}

tk::LayoutParams Scaling::getAbsListViewParams(double width, double height) const {
    return params(scalePassing(width, "getAbsListViewParams"), scalePassing(height, "getAbsListViewParams"),
        tk::LayoutParams::Kind::List);
}

// A -1 passed here would become -1.6875 at that rate and lose its meaning, so the special sizes
// come from the two functions below.
tk::LayoutParams Scaling::getFrameLayoutParams(double width, double height) const {
    const double rate = *require("getFrameLayoutParams").widthRate;
    return params(width * rate, height * rate, tk::LayoutParams::Kind::Frame);
}

tk::LayoutParams Scaling::getFrameLayoutMatchParentParams() const {
    return params(MATCH_PARENT, MATCH_PARENT, tk::LayoutParams::Kind::Frame);
}

tk::LayoutParams Scaling::getFrameLayoutContentParentParams() const {
    return params(WRAP_CONTENT, WRAP_CONTENT, tk::LayoutParams::Kind::Frame);
}

tk::LayoutParams Scaling::getLinearLayoutParams(double width, double height) const {
    const double rate = *require("getLinearLayoutParams").widthRate;
    return params(width * rate, height * rate, tk::LayoutParams::Kind::Linear);
}

tk::LayoutParams Scaling::getLinearLayoutMatchParentParams() const {
    return params(MATCH_PARENT, MATCH_PARENT, tk::LayoutParams::Kind::Linear);
}

tk::LayoutParams Scaling::getLinearLayoutWrapContentParams() const {
    return params(WRAP_CONTENT, WRAP_CONTENT, tk::LayoutParams::Kind::Linear);
}

// The width goes in unscaled to keep its special meaning; only the height is multiplied, 92 giving
// 155.25 at 1.6875.
tk::LayoutParams Scaling::getHeightLinearLayoutParams(double height) const {
    return params(MATCH_PARENT, height * *require("getHeightLinearLayoutParams").heightRate,
        tk::LayoutParams::Kind::Linear);
}

// Negative margins are scaled as well, -1 and -2 included, since a margin has no special values.
double Scaling::marginLeftTen(double n) const { return n * *require("marginLeftTen").widthRate; }
double Scaling::marginHeightTen(double n) const { return n * *require("marginHeightTen").heightRate; }

// The early return lets 0, -1 and -2 through even before the metrics are taken.
double Scaling::RelaLayoutWidth(double width) const {
    if (width == 0 || isSpecial(width)) return width;
    return width * *require("RelaLayoutWidth").widthRate;
}

double Scaling::RelaLayoutHeight(double height) const {
    if (height == 0 || isSpecial(height)) return height;
    return height * *require("RelaLayoutHeight").heightRate;
}

double Scaling::getTextSize(double designSize) const {
    const ScreenMetrics& m = require("getTextSize");
    // Both thresholds are strict: exactly 2.8 or exactly 1200 falls to the next rule.
    double k = 2.5;
    // Density is tested first, so a 1440-high screen at 3.5 gets 2.7, not 2. Size 30 on a height
    // of 1080 gives 30 * 1.5 * 0.8 * 2.7 / 3 = 32.4 at density 3, and about 32.73 at 2.75, where k
    // stays 2.5.
    if (*m.screenDPI > 2.8) k = 2.7;
    else if (*m.screenHeight > 1200) k = 2;
    // The text reference height is 720, not the design height of 640.
    return designSize * (*m.screenHeight / 720) * 0.8 * k / *m.screenDPI;
}

}  // namespace opsui
