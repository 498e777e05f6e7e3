#pragma once
// Backgrounds and image contents. A drawable is stretched to the bounds it is drawn into; its
// intrinsic size sets the minimum size of a wrap-content view, and a nine-patch imposes padding.

#include <memory>
#include <optional>
#include <string>

#include "toolkit/Bitmap.h"
#include "toolkit/Color.h"
#include "toolkit/Geometry.h"

namespace tk {

enum class DrawableKind { Color, Bitmap, NinePatch };

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual DrawableKind kind() const = 0;
    /// Intrinsic size in device pixels; -1 when the drawable has none (a colour).
    virtual float intrinsicWidth() const { return -1; }
    virtual float intrinsicHeight() const { return -1; }
    /// Padding the drawable imposes on a view it becomes the background of.
    virtual std::optional<Insets> padding() const { return std::nullopt; }
    /// "file:NAME.png", "drawable:NAME", "url:ADDRESS" or "#AARRGGBB".
    virtual std::string source() const = 0;
    /// One-line text form for log lines.
    virtual std::string describe() const = 0;
};

using DrawablePtr = std::shared_ptr<Drawable>;

class ColorDrawable final : public Drawable {
public:
    explicit ColorDrawable(ColorInt color) : color_(color) {}
    DrawableKind kind() const override { return DrawableKind::Color; }
    std::string source() const override { return Color::toHex(color_); }
    std::string describe() const override;
    ColorInt color() const { return color_; }

private:
    ColorInt color_;
};

/// A plain bitmap; drawn stretched. `scale` turns bitmap pixels into device pixels
/// (target density / source density), 1 unless a resource says otherwise.
class BitmapDrawable : public Drawable {
public:
    explicit BitmapDrawable(BitmapPtr bitmap, float scale = 1) : bitmap_(std::move(bitmap)), scale_(scale) {}
    DrawableKind kind() const override { return DrawableKind::Bitmap; }
    float intrinsicWidth() const override { return bitmap_ ? bitmap_->width * scale_ : -1; }
    float intrinsicHeight() const override { return bitmap_ ? bitmap_->height * scale_ : -1; }
    std::string source() const override { return bitmap_ ? bitmap_->source : std::string(); }
    std::string describe() const override;
    const BitmapPtr& bitmap() const { return bitmap_; }

private:
    BitmapPtr bitmap_;
    float scale_;
};

/// A stretchable image: the bitmap holds the content without the marker border; `stretch`
/// are the fixed edge widths (in bitmap pixels) that do not stretch, `contentPadding` the
/// padding it imposes (device pixels).
class NinePatchDrawable final : public Drawable {
public:
    NinePatchDrawable(BitmapPtr bitmap, Insets stretch, Insets contentPadding, float scale = 1)
        : bitmap_(std::move(bitmap)), stretch_(stretch), padding_(contentPadding), scale_(scale) {}
    DrawableKind kind() const override { return DrawableKind::NinePatch; }
    float intrinsicWidth() const override { return bitmap_ ? bitmap_->width * scale_ : -1; }
    float intrinsicHeight() const override { return bitmap_ ? bitmap_->height * scale_ : -1; }
    std::optional<Insets> padding() const override { return padding_; }
    std::string source() const override { return bitmap_ ? bitmap_->source : std::string(); }
    std::string describe() const override;
    const BitmapPtr& bitmap() const { return bitmap_; }
    const Insets& stretch() const { return stretch_; }

private:
    BitmapPtr bitmap_;
    Insets stretch_;
    Insets padding_;
    float scale_;
};

}  // namespace tk
