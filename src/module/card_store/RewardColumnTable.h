#pragma once
// A column of the reward grid as a table: a list row holding two slots, the lower below the upper,
// each showing a daily reward; the claimed overlay is hidden until bound. The sizes the binding
// decodes a slot's pictures at stand here too.

#include "module/views/ViewNode.h"

namespace opsui {

inline constexpr double REWARD_BUTTON_IMAGE_WIDTH = 140;
inline constexpr double REWARD_BUTTON_IMAGE_HEIGHT = 45;
inline constexpr double REWARD_DEFAULT_PICTURE_SIZE = 104;

const ViewTable& rewardColumnTable();

}  // namespace opsui
