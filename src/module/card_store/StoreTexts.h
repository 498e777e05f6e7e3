#pragma once
// The texts the store writes into its views: prices, counts, the rules strip's day count and the
// date line. Host numbers are decimal texts (or numbers, for times); one that is no finite number
// is treated as no value. Dates are the phone's local time. Pure functions, no views.

#include <optional>
#include <string>

#include "hostapi/HostObject.h"
#include "hostapi/TextOrNumber.h"

namespace opsui {

class StoreTexts {
public:
    /// The colour of the first two characters of the rules strip.
    static constexpr const char* RULES_HIGHLIGHT = "#ffc83d";

    /// A host text read as a finite number; nullopt when absent, empty or no finite number.
    static std::optional<double> number(const host::Text& text);
    static std::optional<double> number(const host::TextOrNumber& value);
    /// True when the value is absent or the empty text.
    static bool isEmpty(const host::TextOrNumber& value);

    /// A diamond price held in tenths shown in diamonds: 60 gives "6", 65 gives "6.5"; a text that
    /// is no price (see Price) gives the empty price.
    static std::string diamondPrice(const std::string& sRealPrice);
    /// A price shown as the host wrote it (colour diamonds, other currencies); the empty price
    /// for a text that is no price.
    static std::string plainPrice(const std::string& sRealPrice);
    /// "x " followed by the count, or "" without one (the gift counts of the summary).
    static std::string giftCount(const host::Text& iPacketNum);
    /// "x" followed by the count, or "" without one (the count badge of a daily reward).
    static std::string rewardCount(const host::Text& goodcount);

    /// Days of rewards shown by `groups` columns: two a column, one fewer when the last column
    /// holds a single reward.
    static long long dayCount(std::size_t groups, bool lastGroupFull);
    /// " N天内可以领取以下奖励(直接发放到邮箱)".
    static std::string rulesText(long long days);

    /// "返利领取截止时间：YYYY.MM.DD别忘了每天来领取哦" for the end of the reward period; "" when the
    /// time cannot be shown.
    static std::string claimDeadline(const host::TextOrNumber& actEndTime);
    /// "理财卡购买截止时间：YYYY.MM.DD" for the last purchase time; "" when it cannot be shown.
    static std::string purchaseDeadline(const host::TextOrNumber& dtEndTime);
    /// "YYYY.MM.DD" of a Unix time in seconds in local time; nullopt for no number or a time
    /// outside the years 1 to 9999.
    static std::optional<std::string> localDate(const host::TextOrNumber& seconds);
};

}  // namespace opsui
