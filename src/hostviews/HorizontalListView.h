#pragma once
// A horizontally scrolling list fed by a HomeAdapter (any tk::Adapter serves). Offsets are device
// pixels of content from the first item's left edge; scrolling is clamped to the content.

#include "toolkit/ListView.h"

namespace hostviews {

class HorizontalListView : public tk::ListView {
public:
    explicit HorizontalListView(tk::Context& context);
    std::string typeName() const override { return "HorizontalListView"; }

    /// Back to the first item.
    void Initscroll();
    /// Scrolls the content to offset `x` px (clamped when laid out); the list's content is what
    /// moves, so `y` is ignored.
    void scrollTo(float x, float y) override;
    void scrollTo(float x) { scrollTo(x, 0); }
    /// Moves the content on by `dx` px from where it is.
    void scrollBy(float dx, float /*dy*/) { scrollListBy(dx); }
};

}  // namespace hostviews
