/*
 * Each function returns a callable holding its own copy of the factor, so it can outlive the call.
 */
#include "toolkit/Interpolator.h"

#include <cmath>
#include <numbers>

namespace tk::Interpolators {

Interpolator linear() {
    return [](float n) { return n; };
}

Interpolator accelerateDecelerate() {
    return [](float n) {
        // Gives 0 at n = 0, 0.5 at 0.5 and 1 at 1.
        return static_cast<float>(std::cos((static_cast<double>(n) + 1) * std::numbers::pi) / 2 + 0.5);
    };
}

Interpolator accelerate(float factor) {
    // Factor 1 means a plain square, which needs no pow.
    if (factor == 1) return [](float n) { return n * n; };
    return [factor](float n) { return std::pow(n, 2 * factor); };
}

Interpolator decelerate(float factor) {
    if (factor == 1) return [](float n) { return 1 - (1 - n) * (1 - n); };
    return [factor](float n) { return 1 - std::pow(1 - n, 2 * factor); };
}

}  // namespace tk::Interpolators
