/*
 * Checks which statistics events reach the host's reporter, and with which values. The fixture
 * builds a Module over a FakeHost with known panel and store state; the tests send events through
 * the module and read back the rows collected in host.reports. One table covers events with
 * complete inputs, another the inputs whose absence must stop an event, and two shorter tests
 * cover a refusing reporter and how a price and an empty style are sent. Rows pile up until a test
 * clears them, so both table loops empty them before each case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "module/Module.h"
#include "module/FakeHost.h"

namespace opsui {
namespace {

using Texts = std::vector<std::string>;

// The arguments are optional texts: std::nullopt leaves a field unset, while "" leaves it set but
// empty, and the tests use both. The default jump address is what the go-to jump case expects back
// as its sixth value.
host::ResponseActInfoModelPtr activity(host::Text info, host::Text style, host::Text jump = "https://jump.test") {
    auto a = std::make_shared<host::ResponseActInfoModel>();
    a->info_id = std::move(info);
    a->act_style = std::move(style);
    a->jumpurl = std::move(jump);
    return a;
}

// The flow id is not a field of the goods; it travels as the value of a single extend entry.
// Without one, extend is left as constructed, which is the input for the colour-diamond cases that
// must not be sent.
host::GoodsModelPtr goods(host::Text id, host::Text price, host::Text currency, host::Text flowId = std::nullopt) {
    auto g = std::make_shared<host::GoodsModel>();
    g->iGoodsId = std::move(id);
    g->sRealPrice = std::move(price);
    g->currency_type = std::move(currency);
    if (flowId) {
        auto e = std::make_shared<host::ExtendModel>();
        e->value = flowId;
        g->extend = std::vector<host::ExtendModelPtr>{e};
    }
    return g;
}

// A prize exists only when a count is given, so a nullopt count yields a reward without togoods,
// not one whose prize lacks a count.
host::FlowModelPtr reward(host::Text flowId, host::Text count) {
    auto f = std::make_shared<host::FlowModel>();
    f->flow_id = std::move(flowId);
    if (count) {
        auto p = std::make_shared<host::PrizeModel>();
        p->goodcount = count;
        f->togoods = std::vector<host::PrizeModelPtr>{p};
    }
    return f;
}

class StatisticsEventsTest : public testing::Test {
protected:
    // The values differ so that a text in a row can be traced to its source: 20112 is the activity
    // channel, 20111 the advert channel, and c-info with style 25 the store's selection.
    StatisticsEventsTest() {
        module.panel().actChannelId = "20112";
        module.panel().adsChannelId = "20111";
        module.panel().xcurrency_type = "1";
        module.store().clickTable.info_id = "c-info";
        module.store().bankCard_ActStyle = "25";
    }

    // Declaration order matters: the host is ready before the module is built from it and is
    // destroyed after it, and events binds to a module that already exists.
    test::FakeHost host;
    Module module{host};
    const StatisticsEvents& events = module.events();
};

// The fourteen values are twelve texts, the style and a numeric goods id.
TEST_F(StatisticsEventsTest, every_event_carries_its_fourteen_values) {
    auto notice = activity("n-info", "14");
    auto ad = activity("a-info", "7", "https://ad.test");
    auto luckyGoods = goods("g1", "600", "2");
    auto diamond = goods("1001", "60", "1");
    // The goods id and the flow id differ to show which one is sent: the colour-diamond card
    // reports f-77, not 2002, and as that is no number its numeric id is expected to be 0.
    auto colour = goods("2002", "30", "4", "f-77");
    struct Case {
        const char* name;
        std::function<bool()> send;
        Texts texts;  // values 1-6 and 9-12; 7 and 8 are checked to be "0"
        // Both are expected as numbers although the records hold text: style "14" becomes 14 and
        // goods id "1001" becomes 1001. Events without a record or selection to take a style from
        // expect 0.
        double style, numericId;
    };
    // The last four texts are goods id, count, price and currency. Showing the diamond card sends
    // count 0 with price 60, buying it sends count 1 with price 0, and the lucky-bag purchase
    // sends both count 1 and price 600.
    const Case cases[] = {
        {"activities panel opened", [&] { return events.activitiesPanelOpened(); },
            {"2", "0", "4", "0", "0", "", "0", "0", "0", "1"}, 0, 0},
        {"activities panel closed", [&] { return events.activitiesPanelClosed(); },
            {"2", "0", "5", "0", "0", "", "0", "0", "0", "1"}, 0, 0},
        {"notice activity shown", [&] { return events.noticeActivityShown(notice); },
            {"2", "20112", "1", "n-info", "0", "", "0", "0", "0", "1"}, 14, 0},
        {"notice go-to jump", [&] { return events.noticeGoToJump(activity("n-info", "4")); },
            {"2", "20112", "3", "n-info", "1", "https://jump.test", "0", "0", "0", "1"}, 4, 0},
        {"notice link", [&] { return events.noticeLink(notice, "https://link.test"); },
            {"2", "20112", "3", "n-info", "2", "https://link.test", "0", "0", "0", "1"}, 14, 0},
        {"lucky bag opened", [&] { return events.luckyBagOpened(notice); },
            {"7", "20112", "4", "n-info", "0", "", "0", "0", "0", "1"}, 14, 0},
        {"lucky bag unavailable", [&] { return events.luckyBagUnavailable(); },
            {"7", "20112", "1", "", "0", "", "0", "0", "0", "1"}, 0, 0},
        {"lucky bag closed", [&] { return events.luckyBagClosed(notice); },
            {"7", "20112", "5", "n-info", "0", "", "0", "0", "0", "0"}, 14, 0},
        {"lucky-bag purchase", [&] { return events.luckyBagPurchase(notice, luckyGoods); },
            {"7", "20112", "8", "n-info", "0", "", "g1", "1", "600", "2"}, 14, 0},
        {"advert tapped", [&] { return events.advertTapped(ad); },
            {"2", "20111", "3", "a-info", "3", "https://ad.test", "0", "0", "0", "1"}, 7, 0},
        {"advert shown", [&] { return events.advertShown(ad); },
            {"2", "20111", "1", "a-info", "0", "", "0", "0", "0", "1"}, 7, 0},
        {"store opened", [&] { return events.storeOpened(); },
            {"8", "22034", "4", "0", "0", "", "0", "0", "0", "0"}, 0, 0},
        {"store closed", [&] { return events.storeClosed(); },
            {"8", "22034", "5", "", "0", "", "0", "0", "0", "0"}, 0, 0},
        {"card tab shown", [&] { return events.cardTabShown(activity("t-info", "27")); },
            {"8", "22034", "1", "t-info", "0", "", "0", "0", "0", "0"}, 27, 0},
        {"diamond card shown", [&] { return events.diamondCardShown(diamond); },
            {"8", "22034", "1", "c-info", "0", "", "1001", "0", "60", "1"}, 25, 1001},
        {"colour-diamond card shown", [&] { return events.colourDiamondCardShown(colour); },
            {"8", "22034", "1", "c-info", "0", "", "f-77", "0", "30", "4"}, 25, 0},
        {"store rules", [&] { return events.storeRules(colour); },
            {"8", "22034", "12", "c-info", "0", "", "0", "0", "0", "4"}, 25, 0},
        {"diamond card purchase", [&] { return events.diamondCardPurchase(diamond); },
            {"8", "22034", "8", "c-info", "0", "", "1001", "1", "0", "1"}, 25, 1001},
        {"colour-diamond card purchase", [&] { return events.colourDiamondCardPurchase(goods("2", "3", "4", "88")); },
            {"8", "22034", "8", "c-info", "0", "", "88", "1", "0", "4"}, 25, 88},
        {"daily reward claim", [&] { return events.dailyRewardClaim(reward("501", "3")); },
            {"8", "22034", "2", "c-info", "0", "", "501", "3", "0", "0"}, 25, 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.reports.rows.clear();
        EXPECT_TRUE(c.send());
        // This has to stop the test, because without a row the access to rows[0] below would be
        // out of bounds.
        ASSERT_EQ(host.reports.rows.size(), 1u);
        const test::ReportRow& row = host.reports.rows[0];
        // Skips indexes 6 and 7, which leaves ten texts in the order of the table. Comparing whole
        // vectors also checks the length, so a row with a thirteenth text fails.
        Texts got(row.texts.begin(), row.texts.begin() + 6);
        got.insert(got.end(), row.texts.begin() + 8, row.texts.end());
        EXPECT_EQ(got, c.texts);
        EXPECT_EQ(row.texts[6], "0");
        EXPECT_EQ(row.texts[7], "0");
        EXPECT_EQ(row.actStyle, c.style);
        EXPECT_EQ(row.numericGoodsId, c.numericId);
    }
}

// Left out means two things together: the call returns false and no row reaches the reporter. The
// missing input may belong to the argument, the panel or the store's selection.
TEST_F(StatisticsEventsTest, an_event_whose_inputs_are_missing_is_left_out) {
    // The panel loses its buy type when the case runs, not while the table is being built. The
    // send function is captured by value because the parameter is gone once the wrapper has been
    // returned.
    auto withoutBuyType = [&](std::function<bool()> send) {
        return [this, send] {
            module.panel().xcurrency_type.reset();
            return send();
        };
    };
    // Clears both channel ids, so one wrapper serves the notice and lucky-bag events, which send
    // 20112, and the advert events, which send 20111.
    auto withoutChannel = [&](std::function<bool()> send) {
        return [this, send] {
            module.panel().actChannelId.reset();
            module.panel().adsChannelId.reset();
            return send();
        };
    };
    // Replaces the selection from which the store's card events take their info id and style;
    // nullopt stands for no selection and "" for an empty one.
    auto withStore = [&](host::Text info, host::Text style, std::function<bool()> send) {
        return [this, info, style, send] {
            module.store().clickTable.info_id = info;
            module.store().bankCard_ActStyle = style;
            return send();
        };
    };
    auto notice = activity("n-info", "14");
    struct Case {
        const char* name;
        std::function<bool()> send;
    };
    const Case cases[] = {
        {"panel opened without buy type", withoutBuyType([&] { return events.activitiesPanelOpened(); })},
        {"panel closed without buy type", withoutBuyType([&] { return events.activitiesPanelClosed(); })},
        {"notice shown without style", [&] { return events.noticeActivityShown(activity("i", std::nullopt)); }},
        {"notice shown without record", [&] { return events.noticeActivityShown(nullptr); }},
        {"notice shown without channel", withoutChannel([&] { return events.noticeActivityShown(notice); })},
        {"go-to jump without info", [&] { return events.noticeGoToJump(activity(std::nullopt, "4")); }},
        {"go-to jump without buy type", withoutBuyType([&] { return events.noticeGoToJump(notice); })},
        {"link without channel", withoutChannel([&] { return events.noticeLink(notice, "u"); })},
        {"lucky bag opened without buy type", withoutBuyType([&] { return events.luckyBagOpened(notice); })},
        {"lucky bag unavailable without buy type", withoutBuyType([&] { return events.luckyBagUnavailable(); })},
        {"lucky bag closed with empty style", [&] { return events.luckyBagClosed(activity("i", "")); }},
        {"lucky bag closed without channel", withoutChannel([&] { return events.luckyBagClosed(notice); })},
        {"lucky purchase with empty currency", [&] { return events.luckyBagPurchase(notice, goods("g", "1", "")); }},
        {"lucky purchase without goods id", [&] { return events.luckyBagPurchase(notice, goods(std::nullopt, "1", "2")); }},
        {"lucky purchase without price", [&] { return events.luckyBagPurchase(notice, goods("g", std::nullopt, "2")); }},
        {"advert tapped without style", [&] { return events.advertTapped(activity("i", std::nullopt)); }},
        {"advert shown without channel", withoutChannel([&] { return events.advertShown(notice); })},
        {"card tab with empty info", [&] { return events.cardTabShown(activity("", "25")); }},
        {"card tab without style", [&] { return events.cardTabShown(activity("i", std::nullopt)); }},
        {"diamond shown with empty goods id", [&] { return events.diamondCardShown(goods("", "60", "1")); }},
        {"diamond shown without selection", withStore(std::nullopt, "25", [&] { return events.diamondCardShown(goods("1", "60", "1")); })},
        {"colour shown without extend", [&] { return events.colourDiamondCardShown(goods("1", "30", "4")); }},
        {"rules with empty selection", withStore("", "25", [&] { return events.storeRules(goods("1", "1", "1")); })},
        {"rules without goods", [&] { return events.storeRules(nullptr); }},
        {"diamond purchase without goods id", [&] { return events.diamondCardPurchase(goods(std::nullopt, "1", "1")); }},
        {"colour purchase without flow id", [&] { return events.colourDiamondCardPurchase(goods("1", "1", "4")); }},
        {"claim without togoods", [&] { return events.dailyRewardClaim(reward("501", std::nullopt)); }},
        {"claim with empty flow id", [&] { return events.dailyRewardClaim(reward("", "1")); }},
        {"claim without selected style", withStore("c", std::nullopt, [&] { return events.dailyRewardClaim(reward("5", "1")); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.reports.rows.clear();
        EXPECT_FALSE(c.send());
        EXPECT_TRUE(host.reports.rows.empty());
    }
}

// The return value does not tell a refused report from missing inputs. Here the inputs are
// complete, so false comes from the reporter, and sending the first event again shows that a
// refusal does not block later ones.
TEST_F(StatisticsEventsTest, an_event_the_reporter_refuses_counts_as_not_sent) {
    host.reports.fails = true;
    EXPECT_FALSE(events.activitiesPanelOpened());
    EXPECT_FALSE(events.storeRules(goods("1", "60", "1")));
    host.reports.fails = false;
    EXPECT_TRUE(events.activitiesPanelOpened());
}

// An empty store style is sent as 0, whereas an unset one leaves the event out, as in the claim
// case without selected style. An activity's own style is stricter: the lucky-bag closed event is
// left out when it is empty.
TEST_F(StatisticsEventsTest, a_store_price_is_sent_as_its_text_and_an_empty_style_as_zero) {
    module.store().bankCard_ActStyle = "";
    EXPECT_TRUE(events.storeRules(goods("1", "60", "1")));
    ASSERT_EQ(host.reports.rows.size(), 1u);
    EXPECT_EQ(host.reports.rows[0].actStyle, 0);
    EXPECT_TRUE(events.diamondCardShown(goods("1", "60", "1")));
    // The rows are not cleared between the two events, so the second one is rows[1]. Index 10 is
    // the eleventh text, the price.
    EXPECT_EQ(host.reports.rows[1].texts[10], "60");
}

}  // namespace
}  // namespace opsui
