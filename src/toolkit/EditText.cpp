/*
 * Sets up a text view for clicks and touch focus, and adds a non-empty hint to its log text.
 */
#include "toolkit/EditText.h"

namespace tk {

EditText::EditText(Context& context) : TextView(context) {
    setClickable(true);
    setFocusableInTouchMode(true);
}

std::string EditText::describeDetails() const {
    return TextView::describeDetails() + (hint().empty() ? "" : ", hint=\"" + hint() + "\"");
}

}  // namespace tk
