/*
 * Fetches a packaged animation by its identifier and returns it as a BaseAnimation.
 */
#include "toolkit/AnimationUtils.h"

#include <cstdio>

#include "toolkit/Context.h"
#include "toolkit/Resources.h"
#include "toolkit/ToolkitError.h"

namespace tk {

std::shared_ptr<BaseAnimation> AnimationUtils::loadAnimation(const Context& context, int id) {
    auto animation = std::dynamic_pointer_cast<BaseAnimation>(context.resources().loadAnimation(id));
    // The cast also gives null for an animation of another type, so that ends in the same
    // exception.
    if (!animation) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "Resource ID #0x%x type anim not found", static_cast<unsigned>(id));
        throw ToolkitError(buf);
    }
    return animation;
}

}  // namespace tk
