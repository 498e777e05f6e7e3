#pragma once
// Turns a drawable into display-list operations stretched over a rectangle.

#include "toolkit/DisplayList.h"
#include "toolkit/Drawable.h"

namespace tk {

void drawDrawable(DisplayList& out, const Drawable& drawable, const RectF& bounds);

}  // namespace tk
