#pragma once
// The screen each route reaches, behind the interface its callers use. The Module fills it with
// the screens it owns; tests may put their own in.

#include <memory>

#include "module/routes/ActivitiesListRoutes.h"
#include "module/routes/ActivitiesPanelRoutes.h"
#include "module/routes/BankCardRoutes.h"
#include "module/routes/GiftDialogRoutes.h"
#include "module/routes/LuckyBagItemRoutes.h"
#include "module/routes/LuckyBagPanelRoutes.h"
#include "module/routes/NoticePageRoutes.h"
#include "module/routes/ResultRoutes.h"
#include "module/routes/RewardScreenRoutes.h"
#include "module/routes/StoreToastRoutes.h"
#include "module/routes/TipDialogRoutes.h"

namespace opsui {

struct ScreenRoutes {
    std::shared_ptr<ActivitiesPanelRoutes> activitiesPanel;
    std::shared_ptr<ActivitiesListRoutes> activitiesList;
    std::shared_ptr<NoticePageRoutes> noticePage;
    std::shared_ptr<LuckyBagPanelRoutes> luckyBagPanel;
    std::shared_ptr<LuckyBagItemRoutes> luckyBagItem;
    std::shared_ptr<GiftDialogRoutes> giftDialog;
    std::shared_ptr<BankCardRoutes> bankCard;
    std::shared_ptr<ResultRoutes> results;
    std::shared_ptr<TipDialogRoutes> tipDialog;
    std::shared_ptr<RewardScreenRoutes> rewardScreen;
    std::shared_ptr<StoreToastRoutes> storeToast;
};

}  // namespace opsui
