#include "module/card_store/StoreImages.h"

#include "module/base/ModuleError.h"
#include "module/ScreenContext.h"
#include "module/views/ImageBinder.h"

namespace opsui {

std::string StoreImages::file(const char* name) const {
    return ImageBinder::imageFile(screen_->store().dir.value_or(""), name);
}

void StoreImages::background(const tk::ViewPtr& view, StoreImage image, int width, int height) const {
    screen_->images().setBackgroundResource(view, file(image.name), screen_->resourceIds().*image.drawable, width, height);
}

void StoreImages::content(const tk::ViewPtr& view, StoreImage image, int width, int height) const {
    screen_->images().setImageResource(view, file(image.name), screen_->resourceIds().*image.drawable, width, height);
}

void StoreImages::picture(const host::Text& address, const tk::ViewPtr& view, StoreImage fallback) const {
    if (!view) throw ModuleError("displayImage: the image view is absent");
    screen_->host().generalUtils().displayImage(
        address, view, file(fallback.name), screen_->resourceIds().*fallback.drawable, "1");
}

StoreImage StoreImages::tabType(int index, bool selected) {
    static const StoreImage normal[] = {OPSUI_STORE_IMAGE(tivoran_bankcard_manage1),
        OPSUI_STORE_IMAGE(tivoran_bankcard_manage2), OPSUI_STORE_IMAGE(tivoran_bankcard_manage3),
        OPSUI_STORE_IMAGE(tivoran_bankcard_manage4), OPSUI_STORE_IMAGE(tivoran_bankcard_manage5),
        OPSUI_STORE_IMAGE(tivoran_bankcard_manage6), OPSUI_STORE_IMAGE(tivoran_bankcard_manage7)};
    static const StoreImage highlighted[] = {OPSUI_STORE_IMAGE(tivoran_bankcard_manageclick1),
        OPSUI_STORE_IMAGE(tivoran_bankcard_manageclick2), OPSUI_STORE_IMAGE(tivoran_bankcard_manageclick3),
        OPSUI_STORE_IMAGE(tivoran_bankcard_manageclick4), OPSUI_STORE_IMAGE(tivoran_bankcard_manageclick5),
        OPSUI_STORE_IMAGE(tivoran_bankcard_manageclick6), OPSUI_STORE_IMAGE(tivoran_bankcard_manageclick7)};
    if (index < 1 || index > 7) throw ModuleError("tabType: no type image " + std::to_string(index));
    return (selected ? highlighted : normal)[index - 1];
}

}  // namespace opsui
