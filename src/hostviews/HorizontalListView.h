#pragma once
// A horizontally scrolling list fed by a HomeAdapter (any tk::Adapter serves). Offsets are device
// pixels of content from the first item's left edge; scrolling is clamped to the content.

#include <string>

#include "hostapi/HostViews.h"
#include "toolkit/Context.h"

namespace hostviews {

/// The horizontal scrolling of the host's horizontal lists, over the interface `Base` declares.
template <class Base>
class HorizontalScrolling : public Base {
public:
    explicit HorizontalScrolling(tk::Context& context) : Base(context) {
        this->setOrientation(tk::ListView::Orientation::Horizontal);
    }
    using Base::scrollTo;
    /// Back to the first item.
    void Initscroll() override { this->scrollToOffset(0); }
    /// Scrolls the content to offset `x` px (clamped when laid out). Shifting the list view itself
    /// would move the rows out of their own viewport without recycling them; scrolling a list
    /// means moving its content, so `y` is ignored.
    void scrollTo(float x, float /*y*/) override { this->scrollToOffset(x); }
    void scrollTo(float x) { scrollTo(x, 0); }
    /// Moves the content on by `dx` px from where it is.
    void scrollBy(float dx, float /*dy*/) override { this->scrollListBy(dx); }
};

class HorizontalListView final : public HorizontalScrolling<opsui::host::HorizontalListView> {
public:
    using HorizontalScrolling::HorizontalScrolling;
    std::string typeName() const override { return "HorizontalListView"; }
};

}  // namespace hostviews
