/*
 * Turns host values into the store's display strings. The two deadline texts go through localDate,
 * which reads its seconds with number; an unreadable value travels up as nullopt and ends as an
 * empty string, so callers need no error path. Prices are checked by Price in the same way.
 * Nothing is kept between calls.
 */
#include "module/card_store/StoreTexts.h"

#include "module/base/Price.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace opsui {

namespace {

// 0001-01-01 and 9999-12-31 23:59:59 UTC: the range a four-digit year can show, with a day's
// margin for the time zone.
constexpr double FIRST_SECOND = -62135596800.0 + 86400;
constexpr double LAST_SECOND = 253402300799.0 - 86400;

}  // namespace

std::optional<double> StoreTexts::number(const host::TextOrNumber& value) {
    const std::optional<double> n = value.toNumber();
    // The finite test also protects localDate: a NaN would make both of its range comparisons
    // false and so pass them.
    if (!n || !std::isfinite(*n)) return std::nullopt;
    return n;
}

std::optional<double> StoreTexts::number(const host::Text& text) {
    if (!text) return std::nullopt;
    return number(host::TextOrNumber(*text));
}

// A number is not empty, even 0; only a missing value or a text of no characters is.
bool StoreTexts::isEmpty(const host::TextOrNumber& value) {
    return value.isAbsent() || (value.isText() && value.text().empty());
}

std::string StoreTexts::diamondPrice(const std::string& sRealPrice) {
    const std::optional<double> tenths = Price::read(host::Text(sRealPrice));
    if (!tenths) return "";
    // The shortest form that reads back as the same number: 6.5, never 6.5000000000000001.
    return Price::write(*tenths / 10);
}

std::string StoreTexts::plainPrice(const std::string& sRealPrice) {
    // Price::read only tests the text here; the input itself is returned, so its digits stay as
    // written.
    return Price::read(host::Text(sRealPrice)) ? sRealPrice : std::string();
}

std::string StoreTexts::giftCount(const host::Text& iPacketNum) {
    return host::isEmpty(iPacketNum) ? std::string() : "x " + *iPacketNum;
}

std::string StoreTexts::rewardCount(const host::Text& goodcount) {
    return host::isEmpty(goodcount) ? std::string() : "x" + *goodcount;
}

long long StoreTexts::dayCount(std::size_t groups, bool lastGroupFull) {
    // Without this return, zero columns with no full last one would give -1. Three columns give 6
    // days, or 5 when the last holds one reward.
    if (groups == 0) return 0;
    const long long twice = 2 * static_cast<long long>(groups);
    return lastGroupFull ? twice : twice - 1;
}

std::string StoreTexts::rulesText(long long days) {
    return " " + std::to_string(days) + "天内可以领取以下奖励(直接发放到邮箱)";
}

std::optional<std::string> StoreTexts::localDate(const host::TextOrNumber& seconds) {
    const std::optional<double> n = number(seconds);
    // This must come before the cast, since converting a double that the integer type cannot hold
    // is undefined.
    if (!n || *n < FIRST_SECOND || *n > LAST_SECOND) return std::nullopt;
    // Rounds down rather than toward zero, so -0.5 belongs to the second before 1970 began, not
    // the one after.
    const auto when = static_cast<std::time_t>(std::floor(*n));
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) return std::nullopt;
    char buf[32];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as 2024.01.
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return std::string(buf);
}

std::string StoreTexts::claimDeadline(const host::TextOrNumber& actEndTime) {
    const std::optional<std::string> date = localDate(actEndTime);
    return date ? "返利领取截止时间：" + *date + "别忘了每天来领取哦" : std::string();
}

std::string StoreTexts::purchaseDeadline(const host::TextOrNumber& dtEndTime) {
    const std::optional<std::string> date = localDate(dtEndTime);
    return date ? "理财卡购买截止时间：" + *date : std::string();
}

}  // namespace opsui
