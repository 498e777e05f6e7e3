#pragma once
// The host's own views and helpers as the module uses them. The host implements each on the
// toolkit and makes them through its HostViewFactory; the module knows only these interfaces.
// User-interface thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/EdgeListener.h"
#include "hostapi/HostObject.h"
#include "hostapi/Value.h"
#include "toolkit/Adapter.h"
#include "toolkit/Color.h"
#include "toolkit/ListView.h"
#include "toolkit/PagerAdapter.h"
#include "toolkit/TextView.h"

namespace opsui::host {

/// The list adapter of the module's lists: every row is asked of one module function, by name,
/// with (context, position, reused view or absent, list element, selected index).
class HomeAdapter : public tk::Adapter {
public:
    /// Replaces the items with a list Value (absent means none) and redraws the list.
    virtual void setData(Value list) = 0;
    /// A host list of records: each element is the record (absent entries stay absent).
    template <class T>
    void setData(const HostList<T>& list) {
        setData(Value::listOf(list));
    }
    virtual const Value& data() const = 0;
    /// Stores the selected index (-1 for none) and binds every shown item again.
    virtual void setSelectPosition(int position) = 0;
    virtual int selectPosition() const = 0;
};

/// A horizontally scrolling list; offsets are device pixels of content from the first item.
class HorizontalListView : public tk::ListView {
public:
    using tk::ListView::ListView;
    /// Back to the first item.
    virtual void Initscroll() = 0;
    /// Moves the content on by `dx` px from where it is.
    virtual void scrollBy(float dx, float dy) = 0;
    using tk::ListView::scrollTo;
};

/// The store's tab list, which can hand its paging to two module functions by name.
class TabHorizontalListView : public HorizontalListView {
public:
    /// Edge codes of onBianJie.
    static constexpr int EDGE_NONE = 0;
    static constexpr int EDGE_START = 1;
    static constexpr int EDGE_END = 2;
    static constexpr int EDGE_BETWEEN = 5;

    using HorizontalListView::HorizontalListView;
    /// With `enabled`, scrollLeft/scrollRight call the two named functions instead of scrolling:
    /// left(offset, edge listener, list) and right(item count, offset, edge listener, list).
    virtual void setUserModule(bool enabled, std::string leftFunction, std::string rightFunction) = 0;
    virtual bool isUserModule() const = 0;
    virtual void scrollLeft() = 0;
    virtual void scrollRight() = 0;
    /// The listener the paging functions are given; one for the life of the list.
    virtual const std::shared_ptr<EdgeListener>& edgeListener() = 0;
    /// The last code the edge listener was told, EDGE_NONE before any.
    virtual int edgeCode() const = 0;
    /// Turns off scrolling by touch; taps still click items.
    virtual void disableTouchWithoutClick() = 0;
    virtual int getFirstVisiblePosition() const = 0;
    virtual int getLastVisiblePosition() const = 0;
    /// Width in device pixels, as last laid out.
    virtual float getWidth() const = 0;
    /// Current content offset in device pixels.
    virtual float getScrollOffset() const = 0;
    using HorizontalListView::scrollTo;
    /// The offset as a number or as a text holding one.
    virtual void scrollTo(const Value& x) = 0;
};

/// A text view that shows HTML; with log reporting on, a link tap calls a module function by name.
class HtmlTextView : public tk::TextView {
public:
    using LinkListener = std::function<void(const std::string& url)>;
    using tk::TextView::TextView;
    virtual void setContent(const std::string& html) = 0;
    /// Plain text (no markup) replaces the content.
    using tk::TextView::setText;
    virtual void setLogReport(bool enabled, std::string functionName) = 0;
    virtual void setOnLinkClickListener(LinkListener listener) = 0;
};

/// A page adapter showing each view of a list as one page, in list order.
class VTPageAdapter : public tk::PagerAdapter {
public:
    virtual const std::vector<tk::ViewPtr>& views() const = 0;
};

/// Turns a page viewer to its next page every period, wrapping after the last of setMaxSize pages.
class ViewPagerTask {
public:
    virtual ~ViewPagerTask() = default;
    virtual void setMaxSize(int count) = 0;
    virtual int maxSize() const = 0;
    virtual void start() = 0;
    virtual void cancel() = 0;
    /// "1" while running, "0" otherwise.
    virtual const std::string& isCancel() const = 0;
    virtual int periodMs() const = 0;
};

/// A count-up server clock on the host's looper.
class myTimerUpTimer {
public:
    virtual ~myTimerUpTimer() = default;
    virtual void start() = 0;
    virtual void cancel() = 0;
    virtual bool isRunning() const = 0;
    /// The server time in milliseconds.
    virtual std::int64_t nowMillis() const = 0;
    /// The server time in whole seconds.
    virtual std::int64_t getNowTime() const = 0;
};

/// The host's horizontal progress bar: a track and a fill for progress / max from the left.
class HorizontalProgressBar : public tk::View {
public:
    using tk::View::View;
    virtual void setMax(int max) = 0;
    virtual int max() const = 0;
    virtual void setProgress(int progress) = 0;
    virtual int progress() const = 0;
    virtual void setColors(tk::ColorInt track, tk::ColorInt fill) = 0;
};

}  // namespace opsui::host
