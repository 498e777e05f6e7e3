#pragma once
// The host's timer text view: a text view made with an optional attribute set, which it ignores.
// No screen of the module uses it.

#include "hostapi/Value.h"
#include "toolkit/TextView.h"

namespace hostviews {

class TimerTextView : public tk::TextView {
public:
    explicit TimerTextView(tk::Context& context, const opsui::host::Value& /*attributes*/ = {})
        : tk::TextView(context) {}
    std::string typeName() const override { return "TimerTextView"; }
};

}  // namespace hostviews
