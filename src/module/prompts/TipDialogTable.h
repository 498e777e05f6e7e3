#pragma once
// The tip dialog's views as a table: a frame centred on the screen holding the panel (title, and
// the rules scroller with the period line) and below it the cancel and confirm buttons. The
// message goes into the panel after the title (`TIP_MESSAGE_INDEX`) in the scroller's place, the
// rules text below the period line; the confirm button is placed per set-up. The sizes they use
// stand here too.

#include "module/scaling/DesignSizes.h"
#include "module/views/ViewNode.h"

namespace opsui {

inline constexpr int TIP_MESSAGE_INDEX = 1;
inline constexpr double TIP_BUTTON_GAP = 5;
inline constexpr double TIP_BUTTON_SIDE = 30;
inline constexpr double TIP_TEXT_AREA_TOP = 10;
inline constexpr double TIP_MESSAGE_TEXT_SIZE = 13;
inline constexpr double TIP_RULES_TOP = 20;
inline constexpr const char* TIP_MESSAGE_COLOR = "#1a85c5";

const ViewTable& tipDialogTable();

}  // namespace opsui
