#include "module/lucky_bag/LuckyBagDetailBinder.h"

namespace opsui {

void LuckyBagDetailBinder::seteachDetialImg(const host::ResponseActInfoModelPtr& record) const {
    if (!record || host::isEmpty(record->getPic_url())) {
        // The default picture the dialog is built with (its background), never the picture of
        // the activity shown before.
        if (views_.picture) views_.picture->setImageDrawable(nullptr);
        return;
    }
    pictures_.display(record->getPic_url(), views_.picture, pictures::tivoran_each_detiabg, "0");
}

}  // namespace opsui
