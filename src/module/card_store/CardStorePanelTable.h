#pragma once
// The store's views as a table: the screen catcher, the close button and the panel with its date
// line, background, title bar and arrows, the left summary (buy button, gifts, card picture) and
// the reward area with its shade and rules strip. The places of the host's tab list and grid, and
// the offsets that follow the screen's size, which a table cannot state, stand here too.

#include <vector>

#include "module/card_store/CardStorePanelViews.h"
#include "module/views/ViewNode.h"

namespace opsui {

class Scaling;

inline constexpr double STORE_TAB_LIST_WIDTH = 788;
inline constexpr double STORE_TITLE_HEIGHT = 72;
inline constexpr double STORE_GRID_WIDTH = 508;
inline constexpr double STORE_GRID_HEIGHT = 364;
inline constexpr double STORE_GRID_LEFT = 15;
inline constexpr double STORE_GRID_TOP = 46;
inline constexpr double STORE_GRID_DIVIDER = 6;

const ViewTable& cardStorePanelTable();
/// What goes before the host's grid and tab list are let go: the summary, the reward area, the
/// rules strip, the shade and the arrows. The table's own release takes the frame after them.
const std::vector<ReleaseStep>& cardStoreContentRelease();

/// The close button's left and the panel's top margins, from the screen's size.
void placeOnScreen(const Scaling& scaling, const CardStorePanelViews& views);
/// Layout parameters of the tab list over the title bar, and of the grid in the reward area.
tk::LayoutParams tabListPlacement(const Scaling& scaling);
tk::LayoutParams gridPlacement(const Scaling& scaling);

}  // namespace opsui
