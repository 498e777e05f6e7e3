/*
 * Makes an image view clickable and focusable as it is constructed.
 */
#include "toolkit/ImageButton.h"

namespace tk {

ImageButton::ImageButton(Context& context) : ImageView(context) {
    setClickable(true);
    setFocusable(true);
}

}  // namespace tk
