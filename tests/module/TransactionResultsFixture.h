#pragma once
// The fixture of the purchase and claim results' tests (TransactionResultsTest.cpp: the answers'
// tables; TransactionFollowUpsTest.cpp: odd records, follow-ups and toasts): the store opened
// with a gift screen that counts its showings, answers delivered as the host delivers them, and
// what was reported and shown since the mark. Its code is compiled once, in
// TransactionResultsFixture.cpp.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "StoreHarness.h"
#include "module/results/TransactionResults.h"
#include "module/routes/GiftDialogRoutes.h"

namespace opsui::test {

inline constexpr const char* M1 = "网络异常，奖励领取失败，请稍后重试！";
inline constexpr const char* M2 = "网络异常，相应奖品将于24小时之内直接发送到您的邮箱，请注意查收!";
inline constexpr const char* CLAIMED = "奖励已经发放到邮箱！\n网络异常可能导致延迟，请耐心等待";

/// A gift-received screen that only counts its showings and the goods it was given.
struct CountingGifts final : GiftDialogRoutes {
    explicit CountingGifts(tk::Context& context);
    tk::ViewPtr sendGiftInitUI(tk::Context*, const host::Text&) override;
    void eachSendGiftAnimation(const host::HostList<host::PrizeModel>& get_goods,
        const host::HostList<host::PrizeModel>&) override;
    void destroyVopelSendGift() override;
    tk::Context* context_;
    tk::ViewPtr root;
    std::vector<int> shown;
    host::HostList<host::PrizeModel> last;
};

class TransactionResultsTest : public StoreHarness {
protected:
    void openWithGifts(Json fixture = twoCardStore());
    /// The host's answer, delivered as the host delivers it.
    void deliver(const std::string& funcType, const Json& record, const std::string& result = "R");
    /// The reports, tips boxes and follow-ups since the mark, each its name and arguments.
    std::vector<Json> reported() const;
    /// What the player sees now: the prompt, the store toast, the gift dialog, the reward screen.
    std::string shown(std::size_t toastsBefore, std::size_t giftsBefore) const;
    struct Row {
        const char* name;
        const char* origin;
        Json record;
        std::vector<Json> reports;
        std::string shown;
    };
    void play(const std::string& funcType, const std::vector<Row>& rows);

    std::shared_ptr<CountingGifts> gifts_;
};

Json sdk(const std::string& text, const char* result);
Json error(const std::string& text, Json code);
Json userLog(const std::string& text);
Json tips(const std::string& text);
extern const Json KORVA;
extern const Json REFRESH;
extern const Json RELEASE;

extern const std::string PAY_OK;
extern const std::string PAY_FAIL;
extern const std::string ACT_OK;
extern const std::string ACT_FAIL;

Json answered(Json more = Json::object());

}  // namespace opsui::test
