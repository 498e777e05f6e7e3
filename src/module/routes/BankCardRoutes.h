#pragma once
// What the entry operations and the host's list views ask of the wealth-card store.

#include <memory>

#include "hostapi/EdgeListener.h"
#include "hostapi/FlowModel.h"
#include "hostapi/ResponseActInfoModel.h"
#include "hostapi/TextOrNumber.h"
#include "toolkit/View.h"

namespace opsui {

class BankCardRoutes {
public:
    virtual ~BankCardRoutes() = default;
    /// Builds the store once, without showing it; gives the root (null when never built).
    virtual tk::ViewPtr initBankCardView(tk::Context* context, const host::Text& resourceDir) = 0;
    /// Builds if needed, binds the host's cards and shows the store.
    virtual void loadBankCardAndData(tk::Context* context, const host::Text& resourceDir) = 0;
    virtual void dataBindToBankCard() = 0;
    virtual void closeVopelBandCard() = 0;
    virtual void destoryBankCardView() = 0;

    /// Tab item of the card list (host adapter, by name).
    virtual tk::ViewPtr initBankCardTopItem(tk::Context* context, int position, tk::ViewPtr convertView,
        host::ResponseActInfoModelPtr card, int selectPosition) = 0;
    /// Reward column of one or two daily rewards (host adapter, by name).
    virtual tk::ViewPtr bankCardItemUI(tk::Context* context, int position, tk::ViewPtr convertView,
        host::HostList<host::FlowModel> rewardGroup, int selectPosition) = 0;
    /// Paging of the tab list; the offset is device pixels, as text or number.
    virtual void bankCardScrollLeft(host::TextOrNumber scrollX, std::shared_ptr<host::EdgeListener> edgeListener,
        tk::ViewPtr listView) = 0;
    virtual void bankCardScrollRight(int itemCount, host::TextOrNumber scrollX,
        std::shared_ptr<host::EdgeListener> edgeListener, tk::ViewPtr listView) = 0;
    /// The host handler's call after the tab list was laid out.
    virtual void reportBankCardTableShow() = 0;
    /// Puts the picture of card type `typeId` ("3" to "9"; absent or empty is "8") from
    /// `resourceDir` into the image view; any other id, or no view, leaves it as it was.
    /// After a fully successful diamond purchase: the store counts it in its summary and shows
    /// the reward-claimed screen (with a context and a non-empty directory).
    virtual void OnBuySuccessCallBack(tk::Context* context, const host::Text& resourceDir) = 0;
    virtual void getBankingCardTypePic(const host::Text& typeId, const tk::ViewPtr& imageView,
        const host::Text& resourceDir) = 0;
};

}  // namespace opsui
