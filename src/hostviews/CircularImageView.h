#pragma once
// The host's round image view. The display list has no round clip, so it draws as a plain image
// view; no screen of the module uses it.

#include "toolkit/ImageView.h"

namespace hostviews {

class CircularImageView : public tk::ImageView {
public:
    explicit CircularImageView(tk::Context& context) : tk::ImageView(context) {}
    std::string typeName() const override { return "CircularImageView"; }
};

}  // namespace hostviews
