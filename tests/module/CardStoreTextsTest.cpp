// The store's texts: prices, counts, the day count of the rules strip, the card types and dates.

#include <gtest/gtest.h>

#include "module/base/BankingCardTypeModel.h"
#include "module/card_store/StoreTexts.h"

namespace opsui {
namespace {

// diamondPrice reads the whole text as a number and divides it by ten, so "65" gives "6.5" and
// "6800" gives "680". Text that is no finite number of zero or more gives the empty price. The
// result keeps 14 significant digits: a tenth of 12345678901234567 shows as 1234567890123500.
TEST(CardStoreTextsTest, a_diamond_price_in_tenths_shows_in_whole_diamonds) {
    // Never with an exponent: 1000000 tenths is 100000, the tiny price has all its zeros.
    const std::pair<const char*, std::string> cases[] = {{"60", "6"}, {"65", "6.5"}, {"5", "0.5"}, {"0", "0"},
        {"123", "12.3"}, {"6800", "680"}, {"abc", ""}, {"", ""}, {"1e400", ""}, {"nan", ""}, {"inf", ""},
        {"-60", ""}, {"1e-320", "0." + std::string(320, '0') + "1"}, {"1", "0.1"},
        {"12345678901234567", "1234567890123500"}, {"1000000", "100000"}, {"1e15", "100000000000000"},
        {"1234567", "123456.7"}};
    for (const auto& [price, shown] : cases) {
        SCOPED_TRACE(price);
        EXPECT_EQ(StoreTexts::diamondPrice(price), shown);
    }
    // Colour diamonds show the host's text, or the empty price for one that is no price.
    for (const auto& [price, shown] : {std::pair<const char*, const char*>{"60", "60"}, {" 60", " 60"}, {"nan", ""},
             {"-60", ""}, {"inf", ""}}) {
        SCOPED_TRACE(price);
        // The text is checked as a number but handed back untouched, so " 60" keeps its leading
        // space.
        EXPECT_EQ(StoreTexts::plainPrice(price), shown);
    }
}

// The count is twice the columns, less one when the last column is half full: 3 columns give 6
// days, or 5 with a half column. No columns give 0, not -1.
TEST(CardStoreTextsTest, the_rules_strip_counts_two_days_a_column_and_one_for_a_half_column) {
    struct Case {
        std::size_t groups;
        bool lastFull;
        long long days;
    };
    for (const Case& c : {Case{1, false, 1}, Case{1, true, 2}, Case{3, false, 5}, Case{3, true, 6}, Case{0, false, 0}}) {
        SCOPED_TRACE(c.groups);
        EXPECT_EQ(StoreTexts::dayCount(c.groups, c.lastFull), c.days);
    }
    EXPECT_EQ(StoreTexts::rulesText(5), " 5天内可以领取以下奖励(直接发放到邮箱)");
}

// Gift counts have a space after the mark and reward counts have none. An absent count leaves out
// the mark too, so no lone "x" appears.
TEST(CardStoreTextsTest, counts_show_with_their_mark_and_nothing_without_a_count) {
    EXPECT_EQ(StoreTexts::giftCount("5"), "x 5");
    EXPECT_EQ(StoreTexts::giftCount(""), "");
    EXPECT_EQ(StoreTexts::giftCount(std::nullopt), "");
    EXPECT_EQ(StoreTexts::rewardCount("100"), "x100");
    EXPECT_EQ(StoreTexts::rewardCount(std::nullopt), "");
}

TEST(CardStoreTextsTest, dates_show_the_local_day_and_nothing_for_a_time_that_is_no_time) {
    // Noon UTC is the same calendar day from UTC-11 to UTC+11.
    EXPECT_EQ(StoreTexts::claimDeadline(host::TextOrNumber(1769947200.0)), "返利领取截止时间：2026.02.01别忘了每天来领取哦");
    EXPECT_EQ(StoreTexts::purchaseDeadline(host::TextOrNumber("1769947200")), "理财卡购买截止时间：2026.02.01");
    // "2026-02-01" must not be read as the number 2026 from its leading digits, and a finite
    // number too large for a date gives no text either.
    for (const host::TextOrNumber& odd : {host::TextOrNumber(), host::TextOrNumber(""), host::TextOrNumber("2026-02-01"),
             host::TextOrNumber(1e300), host::TextOrNumber(-1e300), host::TextOrNumber("1e400"),
             host::TextOrNumber("nan"), host::TextOrNumber(253402300799.0 * 4)}) {
        SCOPED_TRACE(odd.toText().value_or("absent"));
        EXPECT_EQ(StoreTexts::purchaseDeadline(odd), "");
        EXPECT_EQ(StoreTexts::claimDeadline(odd), "");
    }
}

// Ids match as exact text, so "05" and " 5" find nothing and give null. Absent and empty ids give
// the very same object, which the pointer comparison checks.
TEST(CardStoreTextsTest, the_card_types_are_found_by_id_and_an_empty_id_is_the_general_card) {
    const BankingCardTypeModel* general = BankingCardTypeModel::byId(std::nullopt);
    ASSERT_TRUE(general);
    EXPECT_EQ(general->name(), "通用理财卡");
    EXPECT_EQ(general->picture().name, "tivoran_bankcard_jp6");
    EXPECT_EQ(BankingCardTypeModel::byId(""), general);
    ASSERT_TRUE(BankingCardTypeModel::byId("3"));
    EXPECT_EQ(BankingCardTypeModel::byId("3")->name(), "活跃理财卡");
    EXPECT_EQ(BankingCardTypeModel::byId("9")->picture().name, "tivoran_bankcard_jp7");
    for (const char* odd : {"2", "10", "05", " 5", "x"}) {
        SCOPED_TRACE(odd);
        EXPECT_FALSE(BankingCardTypeModel::byId(odd));
    }
    // A number finds the same object as its text id, and 5.5 is not cut down to 5.
    EXPECT_EQ(BankingCardTypeModel::byNumber(5), BankingCardTypeModel::byId("5"));
    EXPECT_FALSE(BankingCardTypeModel::byNumber(5.5));
}

}  // namespace
}  // namespace opsui
