#pragma once
// Maps an animation's elapsed fraction (0..1) to the fraction of its change applied at that time.

#include <functional>

namespace tk {

using Interpolator = std::function<float(float)>;

namespace Interpolators {
/// v = n.
Interpolator linear();
/// v = cos((n + 1) pi) / 2 + 0.5, slow at both ends; the default of every animation.
Interpolator accelerateDecelerate();
/// v = n^(2 factor).
Interpolator accelerate(float factor = 1);
/// v = 1 - (1 - n)^(2 factor).
Interpolator decelerate(float factor = 1);
}  // namespace Interpolators

}  // namespace tk
