#include "module/lucky_bag/LuckyBagDetailBinder.h"

namespace opsui {

void LuckyBagDetailBinder::seteachDetialImg(const host::ResponseActInfoModelPtr& record) const {
    if (!record || host::isEmpty(record->getPic_url())) return;
    pictures_.display(record->getPic_url(), views_.picture, pictures::tivoran_each_detiabg, "0");
}

}  // namespace opsui
