#pragma once
// The texts of the lucky-bag screens made from host values: a card's price as its buy button
// shows it and the panel's date line. Pure functions; a value they cannot read is a ModuleError.

#include <string>

#include "hostapi/HostObject.h"
#include "hostapi/TextOrNumber.h"

namespace opsui {

class LuckyBagTexts {
public:
    /// Prices past this many units are refused: no real price comes near it, and a value that
    /// large could not be written in full.
    static constexpr double MAX_PRICE = 1e15;

    /// The price of `sRealPrice` in `currency_type`: for "2" (hundredths of the money unit)
    /// whole amounts without decimals and others with two; for "1" (tenths of a diamond) the
    /// shortest decimal form; "" for any other currency, when either value is empty and when the
    /// price is no price (see Price). A price past MAX_PRICE is a ModuleError.
    static std::string priceText(const host::Text& currencyType, const host::Text& sRealPrice);
    /// "活动时间：" begin " - " end, each date "%Y.%m.%d" in local time from seconds since the
    /// epoch; "" when either is absent. A time that is not a number, or that local time cannot
    /// hold, is a ModuleError.
    static std::string setEachTitle(const host::TextOrNumber& begin, const host::TextOrNumber& end);
    /// Two counts compared as numbers when both are numbers, else as texts.
    static bool sameCount(const std::string& a, const std::string& b);
};

}  // namespace opsui
