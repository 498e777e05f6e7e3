#pragma once
// Binds a screen's images by name: the file NAME.png in the panel's resource
// directory first, the packaged drawable of that name as fallback. Sizes are design pixels (the
// decode size). The context must outlive it.

#include <optional>
#include <string>

#include "toolkit/View.h"

namespace opsui {

class ScreenContext;

class ScreenImages {
public:
    explicit ScreenImages(ScreenContext& ctx) : ctx_(&ctx) {}

    /// The image as the view's background.
    void background(const tk::ViewPtr& view, const std::string& name, std::optional<int> drawableId, int width,
        int height) const;
    /// "DIR/NAME.png" in the panel's resource directory (an absent directory reads as "").
    std::string file(const std::string& name) const;

private:
    ScreenContext* ctx_;
};

}  // namespace opsui
