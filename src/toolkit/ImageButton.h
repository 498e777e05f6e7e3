#pragma once
// An image view that is clickable and focusable (not by touch): a tap clicks at once.

#include "toolkit/ImageView.h"

namespace tk {

class ImageButton : public ImageView {
public:
    explicit ImageButton(Context& context);
    std::string typeName() const override { return "ImageButton"; }
};

}  // namespace tk
