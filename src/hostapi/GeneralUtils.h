#pragma once
// The host's picture loader. The view shows the fallback until the picture has loaded, and keeps
// it when the picture cannot be loaded.

#include <optional>

#include "hostapi/HostObject.h"
#include "toolkit/View.h"

namespace opsui::host {

class GeneralUtils {
public:
    virtual ~GeneralUtils() = default;
    /// Loads the picture at `address` into `imageView` (an image view). `fallbackFile` is a path in
    /// the resource directory, `fallbackDrawable` a package drawable id; `mode` "1" goods, "0" others.
    virtual void displayImage(const Text& address, const tk::ViewPtr& imageView, const Text& fallbackFile,
        std::optional<int> fallbackDrawable, const Text& mode) = 0;
    /// Drops the loader's in-memory pictures.
    virtual void clearMemoryCache() = 0;
};

}  // namespace opsui::host
