#pragma once
// The display as the context reports it; all unit conversions go through these numbers.

namespace tk {

struct DisplayMetrics {
    float widthPixels = 1136;
    float heightPixels = 640;
    float density = 2;        // dp -> px
    float scaledDensity = 2;  // sp -> px
    float xdpi = 320;
    float ydpi = 320;

    float dpToPx(float dp) const { return dp * density; }
    float spToPx(float sp) const { return sp * scaledDensity; }
};

}  // namespace tk
