#pragma once
// The store's horizontal tab list. Besides the list's own settings it can hand page scrolling to
// two module functions (setUserModule): scrollLeft() then calls left(offset, edge listener, this
// list) and scrollRight() calls right(item count, offset, edge listener, this list), with the
// offset in device pixels as a number. The functions answer through the edge listener's
// onBianJie: 1 start reached, 2 end reached, 5 in between; the list keeps the last code.
// Make it with std::make_shared (the paging calls hand the list over as a shared view).

#include <memory>
#include <string>

#include "hostviews/HorizontalListView.h"
#include "hostapi/EdgeListener.h"
#include "hostapi/HostViews.h"
#include "hostapi/NamedFunctions.h"
#include "hostapi/Value.h"

namespace hostviews {

class TabHorizontalListView final : public HorizontalScrolling<opsui::host::TabHorizontalListView> {
public:

    /// `functions` (not owned, may be null) is what the paging functions are called through.
    explicit TabHorizontalListView(tk::Context& context, opsui::host::NamedFunctions* functions = nullptr);
    std::string typeName() const override { return "TabHorizontalListView"; }

    /// With `enabled`, scrollLeft/scrollRight call the two named functions instead of scrolling.
    void setUserModule(bool enabled, std::string leftFunction, std::string rightFunction) override;
    bool isUserModule() const override { return userModule_; }
    /// One page (the list's width) towards the start; through the left function when handed over.
    void scrollLeft() override;
    /// One page towards the end; through the right function when handed over.
    void scrollRight() override;
    /// The listener the paging functions are given; one for the life of the list.
    const std::shared_ptr<opsui::host::EdgeListener>& edgeListener() override;
    /// The last code the edge listener was told, EDGE_NONE before any.
    int edgeCode() const override { return edgeCode_; }

    /// Turns off scrolling by touch; taps still click items.
    void disableTouchWithoutClick() override { setTouchScrollEnabled(false); }
    int getFirstVisiblePosition() const override { return firstVisiblePosition(); }
    int getLastVisiblePosition() const override { return lastVisiblePosition(); }
    /// Width in device pixels, as last laid out.
    float getWidth() const override { return width(); }
    /// Current content offset in device pixels.
    float getScrollOffset() const override { return scrollOffset(); }

    using HorizontalScrolling::scrollTo;
    /// The offset as a number or as a text holding one; throws HostValueError otherwise.
    void scrollTo(const opsui::host::Value& x) override;

private:
    class Edge;
    void requireModule(const std::string& name) const;

    opsui::host::NamedFunctions* functions_;
    bool userModule_ = false;
    std::string leftFunction_;
    std::string rightFunction_;
    std::shared_ptr<opsui::host::EdgeListener> edge_;
    int edgeCode_ = EDGE_NONE;
};

}  // namespace hostviews
