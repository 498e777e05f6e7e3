#pragma once
// What a window draws, as a flat list of operations in device pixels, for any renderer.
// Save/Restore bracket Translate, Rotate, ClipRect and Alpha, which apply to what follows.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "toolkit/Bitmap.h"
#include "toolkit/Color.h"
#include "toolkit/Geometry.h"

namespace tk {

struct SaveOp {};
struct RestoreOp {};
struct TranslateOp {
    float dx = 0;
    float dy = 0;
};
/// Clockwise degrees about (px, py) in the current coordinates.
struct RotateOp {
    float degrees = 0;
    float px = 0;
    float py = 0;
};
struct ClipRectOp {
    RectF rect;
};
/// Multiplies the opacity of everything up to the matching Restore.
struct AlphaOp {
    float alpha = 1;
};
struct FillRectOp {
    RectF rect;
    ColorInt color = 0;
};
/// Draws `src` of the bitmap (whole bitmap when absent) stretched into `dst`; with `ninePatch`
/// the given edge widths of the bitmap keep their size and only the middle stretches.
struct ImageOp {
    RectF dst;
    BitmapPtr bitmap;
    std::optional<RectF> src;
    std::optional<Insets> ninePatch;
};
/// One run of text of one style, its left end at x and its baseline at `baseline`.
struct TextRunOp {
    float x = 0;
    float baseline = 0;
    std::string text;
    float sizePx = 0;
    ColorInt color = Color::BLACK;
    bool bold = false;
    bool underline = false;
    std::optional<ColorInt> background;
    float width = 0;  // the measured advance, for backgrounds and underlines
    float ascent = 0;  // negative, above the baseline
    float descent = 0;
};
/// A view's bounds in the current coordinates; renderers outline them in overlay mode only.
struct ViewMarkerOp {
    RectF rect;
    int id = -1;
    std::string type;
};

using DrawOp = std::variant<SaveOp, RestoreOp, TranslateOp, RotateOp, ClipRectOp, AlphaOp,
    FillRectOp, ImageOp, TextRunOp, ViewMarkerOp>;

struct DisplayList {
    std::vector<DrawOp> ops;

    template <typename Op>
    void add(Op op) {
        ops.emplace_back(std::move(op));
    }
    void save();
    void restore();
};

}  // namespace tk
