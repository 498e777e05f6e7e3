#pragma once
// A goods record's price as the screens read and write it. A price is an amount in its
// currency's smallest unit: a finite number from 0 up. A text that is no such number ("nan",
// "inf", "-60", "abc") is no price; the screens show it as the empty price and never ask the host
// to pay it.

#include <optional>
#include <string>

#include "hostapi/HostObject.h"

namespace opsui {

class Price {
public:
    /// The amount of a price text; nullopt when absent, empty or no price.
    static std::optional<double> read(const host::Text& text);
    /// The shortest decimal form that reads back as `value`, with at most 14 significant digits
    /// (rounded to 14 past them), never with an exponent; whole values without a point. Every
    /// number a screen writes is written by this, so a button and its prompt agree.
    static std::string write(double value);
};

}  // namespace opsui
