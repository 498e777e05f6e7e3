/*
 * Writes the stored card type's name and picture into the built screen, using one type value for
 * both so that they cannot disagree.
 */
#include "module/prompts/RewardScreenBinder.h"

#include "module/ScreenContext.h"
#include "module/base/BankingCardTypeModel.h"
#include "module/routes/ScreenRoutes.h"

namespace opsui {

void RewardScreenBinder::setbankCardGetData() const {
    if (!views_.root) return;
    const std::string& stored = ctx_->store().BankCardTypeModel_Type;
    // An empty stored type is replaced only in this copy.
    const std::string type = stored.empty() ? BankingCardTypeModel::DEFAULT_TYPE : stored;
    views_.cardName->setText(BankingCardTypeModel::byNumberOf(type).name());
    ctx_->screens().bankCard->getBankingCardTypePic(type, views_.cardPicture, dir_);
}

}  // namespace opsui
