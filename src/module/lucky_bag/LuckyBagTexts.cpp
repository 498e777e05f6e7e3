/*
 * Turns host values into the strings the lucky-bag screens show, and compares counts. Missing
 * input or an unknown currency gives an empty string, while a price over the limit or a time
 * outside the calendar range throws a ModuleError. The functions keep no state of their own, but
 * dates depend on the local time zone.
 */
#include "module/lucky_bag/LuckyBagTexts.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "module/base/ModuleError.h"
#include "module/base/Price.h"

namespace opsui {

namespace {

// Runs only for the two known currencies, so a huge price in another currency gives the empty
// string and no error.
double readPrice(double price, const std::string& text) {
    if (price > LuckyBagTexts::MAX_PRICE) throw ModuleError("priceText: the price \"" + text + "\" is not a price");
    return price;
}

std::string localDate(const host::TextOrNumber& seconds) {
    const std::optional<double> value = seconds.toNumber();
    // Beyond these the local calendar of the platform cannot be trusted to hold the year.
    constexpr double LIMIT = 253402300799;  // 9999-12-31 23:59:59 UTC
    if (!value || !std::isfinite(*value) || *value < -LIMIT || *value > LIMIT) {
        throw ModuleError("setEachTitle: \"" + seconds.toText().value_or("") + "\" is not a time in seconds");
    }
    // Rounding down puts a fraction before the epoch in the second it belongs to: -0.5 becomes -1,
    // where a plain cast would give 0.
    const auto time = static_cast<std::time_t>(std::floor(*value));
    std::tm local{};
    if (!localtime_r(&time, &local)) throw ModuleError("setEachTitle: the time has no local date");
    char buf[32];
    if (std::strftime(buf, sizeof buf, "%Y.%m.%d", &local) == 0) throw ModuleError("setEachTitle: no date written");
    return buf;
}

}  // namespace

std::string LuckyBagTexts::priceText(const host::Text& currencyType, const host::Text& sRealPrice) {
    if (host::isEmpty(currencyType) || host::isEmpty(sRealPrice)) return "";
    // A text that is no price shows as the empty price.
    const std::optional<double> price = Price::read(sRealPrice);
    if (!price) return "";
    if (*currencyType == "2") {
        const double amount = readPrice(*price, *sRealPrice) / 100;
        char buf[64];
        // A price of 1200 gives 12 and is written as 12; 1250 gives 12.5 and is written as 12.50.
        std::snprintf(buf, sizeof buf, std::floor(amount) == amount ? "%.0f" : "%.2f", amount);
        return buf;
    }
    if (*currencyType == "1") return Price::write(readPrice(*price, *sRealPrice) / 10);
    return "";
}

std::string LuckyBagTexts::setEachTitle(const host::TextOrNumber& begin, const host::TextOrNumber& end) {
    if (begin.isAbsent() || end.isAbsent()) return "";
    return "活动时间：" + localDate(begin) + " - " + localDate(end);
}

bool LuckyBagTexts::sameCount(const std::string& a, const std::string& b) {
    const std::optional<double> x = host::TextOrNumber(a).toNumber();
    const std::optional<double> y = host::TextOrNumber(b).toNumber();
    if (x && y) return *x == *y;
    return a == b;
}

}  // namespace opsui
