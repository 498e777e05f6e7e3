#pragma once
// Loading the animations packaged with the game (Resources::addAnimation registers them).

#include <memory>

#include "toolkit/BaseAnimation.h"

namespace tk {

class Context;

class AnimationUtils {
public:
    /// A fresh animation of kind "anim" for the identifier; an unknown identifier (0 included)
    /// throws ToolkitError, as the platform's resource lookup does.
    static std::shared_ptr<BaseAnimation> loadAnimation(const Context& context, int id);
};

}  // namespace tk
