/*
 * Plain value types that carry positions, rectangles and edge widths; nothing checks that a
 * rectangle's edges are in order.
 */
#pragma once
// Geometry in device pixels. Layout works in real numbers; only drawing rounds.

#include <algorithm>

namespace tk {

struct PointF {
    float x = 0;
    float y = 0;
};

struct RectF {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    // The right and bottom edges are outside, so a point on the edge two neighbours share belongs
    // to one.
    bool contains(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
    RectF offset(float dx, float dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Without overlap the result is inverted: 0..10 with 20..30 gives left 20, right 10. Test
    // isEmpty() before using its size.
    RectF intersect(const RectF& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
            std::min(bottom, o.bottom)};
    }
    bool operator==(const RectF&) const = default;
};

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const Insets&) const = default;
};

}  // namespace tk
