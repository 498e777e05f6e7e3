#pragma once
// An editable text field: a text view that takes focus by touch, so the first tap only focuses it
// and later taps click. Typing is out of scope; the text is set with setText. The hint shows
// while the text is empty.

#include "toolkit/TextView.h"

namespace tk {

class EditText : public TextView {
public:
    explicit EditText(Context& context);
    std::string typeName() const override { return "EditText"; }

protected:
    std::string describeDetails() const override;
};

}  // namespace tk
