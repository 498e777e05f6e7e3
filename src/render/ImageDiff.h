#pragma once
// Compares two pictures pixel by pixel within a tolerance per colour channel, and draws where
// they differ: the differing pixels red over the expected picture greyed (the areas only one of
// the two covers, when their sizes differ, red as well).

#include <cstddef>

#include "toolkit/Bitmap.h"

namespace render {

class ImageDiff {
public:
    struct Result {
        bool sameSize = false;
        /// Pixels where some channel differs by more than the tolerance (every pixel outside the
        /// common area when the sizes differ).
        std::size_t differing = 0;
        /// The largest difference of one channel over the common area.
        int worst = 0;
    };

    /// The largest difference of one channel (alpha included) between two ARGB pixels.
    static int channelDifference(std::uint32_t a, std::uint32_t b);
    static Result compare(const tk::Bitmap& expected, const tk::Bitmap& actual, int tolerance);
    /// The difference picture, as large as both pictures together.
    static tk::Bitmap picture(const tk::Bitmap& expected, const tk::Bitmap& actual, int tolerance);
};

}  // namespace render
