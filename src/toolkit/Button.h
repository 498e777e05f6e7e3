#pragma once
// A clickable text view with its text centred. Focusable, but not by touch, so a tap clicks at
// once and does not move focus.

#include "toolkit/TextView.h"

namespace tk {

class Button : public TextView {
public:
    explicit Button(Context& context);
    std::string typeName() const override { return "Button"; }
};

}  // namespace tk
