#pragma once
// Binds the store's images by name: the file NAME.png in the store's resource directory first,
// the packaged drawable of that name as fallback; network pictures through the host's loader.
// Sizes are design pixels (the decode size). The context must outlive it.

#include <string>

#include "hostapi/HostObject.h"
#include "module/ids/ResourceIds.h"
#include "toolkit/View.h"

namespace opsui {

class ScreenContext;

/// An image by its name and the identifier of the drawable of that name.
struct StoreImage {
    const char* name;
    ResourceIds::Id ResourceIds::*drawable;
};

/// The image of that resource name, e.g. OPSUI_STORE_IMAGE(tivoran_bankcard_bg).
#define OPSUI_STORE_IMAGE(name) ::opsui::StoreImage{#name, &::opsui::ResourceIds::name}

class StoreImages {
public:
    explicit StoreImages(ScreenContext& screen) : screen_(&screen) {}

    /// "DIR/NAME.png" in the store's resource directory (an absent directory reads as "").
    std::string file(const char* name) const;
    /// The image as the view's background.
    void background(const tk::ViewPtr& view, StoreImage image, int width, int height) const;
    /// The image as an image view's content.
    void content(const tk::ViewPtr& view, StoreImage image, int width, int height) const;
    /// The picture at `address` loaded into an image view, showing `fallback` until it has loaded
    /// and when it cannot be (goods mode "1").
    void picture(const host::Text& address, const tk::ViewPtr& view, StoreImage fallback) const;

    /// The tab's type image for file index 1 to 7; selected tabs have the highlighted one.
    static StoreImage tabType(int index, bool selected);

private:
    ScreenContext* screen_;
};

}  // namespace opsui
