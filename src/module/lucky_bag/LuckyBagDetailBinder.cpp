#include "module/lucky_bag/LuckyBagDetailBinder.h"

#include "module/ScreenContext.h"
#include "module/ids/ResourceIds.h"
#include "module/views/ImageBinder.h"

namespace opsui {

void LuckyBagDetailBinder::seteachDetialImg(const host::ResponseActInfoModelPtr& record) const {
    if (!record || host::isEmpty(record->getPic_url())) return;
    const ResourceIds& ids = ctx_->resourceIds();
    ctx_->host().generalUtils().displayImage(record->getPic_url(), views_.picture,
        ImageBinder::imageFile(dir_.value_or(""), "tivoran_each_detiabg"), ids.tivoran_each_detiabg, "0");
}

}  // namespace opsui
