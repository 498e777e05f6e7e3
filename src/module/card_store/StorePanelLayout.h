#pragma once
// Builds the store's panel over the whole screen and releases it again: the screen catcher, the
// close button, the title bar with the tab list and its arrows, the left summary with the buy
// button and the gifts, the reward area with its grid, the rules strip and the date line. Sizes
// are design pixels scaled to the device. The context must outlive it.

#include <functional>

#include "module/card_store/StoreImages.h"
#include "module/card_store/StoreViews.h"
#include "toolkit/ListView.h"

namespace opsui {

class ScreenContext;

class StorePanelLayout {
public:
    /// A tap on the close button, the rules strip, the buy button or an arrow (told apart by id).
    using ClickListener = std::function<void(tk::View&)>;
    /// A tap on the tab at a position.
    using TabListener = std::function<void(int position)>;

    StorePanelLayout(ScreenContext& screen, const StoreImages& images) : screen_(&screen), images_(&images) {}

    /// Makes every view of `views` on the context. Throws ModuleError when the host makes no list.
    void build(tk::Context& context, StoreViews& views, ClickListener onClick, TabListener onTab) const;

    /// The summary, the reward area, the rules strip, the shade and the arrows.
    void releaseSummaryAndRewards(StoreViews& views) const;
    /// Hands the grid an empty adapter, so the old one and its columns go, and drops the grid.
    void releaseGrid(StoreViews& views) const;
    /// The same for the tab list.
    void releaseTabList(StoreViews& views) const;
    /// The title bar, the date line, the panel, the close button, the catcher and the root, which
    /// leaves the game's content if it is still there.
    void releaseFrame(StoreViews& views) const;

private:
    void buildSummary(tk::Context& context, StoreViews& views) const;
    void buildRewards(tk::Context& context, StoreViews& views) const;

    ScreenContext* screen_;
    const StoreImages* images_;
};

}  // namespace opsui
