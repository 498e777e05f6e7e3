/*
 * Configures a text view to be clickable, focusable and centred.
 */
#include "toolkit/Button.h"

namespace tk {

Button::Button(Context& context) : TextView(context) {
    setClickable(true);
    setFocusable(true);
    setGravity(Gravity::CENTER);
}

}  // namespace tk
