#pragma once
// The standard text toast: light text on a dark rounded plate, wrapped to its text. Lines break
// only at '\n'.

#include <string>

#include "toolkit/View.h"

namespace tk {

class ToastBubble : public View {
public:
    explicit ToastBubble(Context& context);
    std::string typeName() const override { return "TextView"; }
    const std::string& text() const { return text_; }
    void setText(std::string text);
    float textSizePx() const { return textSizePx_; }
    ColorInt textColor() const { return textColor_; }

protected:
    void onMeasure(MeasureSpec widthSpec, MeasureSpec heightSpec) override;
    void onDraw(DisplayList& out, std::int64_t frameTimeMs) override;
    std::string describeDetails() const override;

private:
    std::string text_;
    float textSizePx_;
    ColorInt textColor_ = 0xFFFFFFFF;
};

}  // namespace tk
