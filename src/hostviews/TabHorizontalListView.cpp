/*
 * Pages a horizontal list, either by itself or by handing the turn to named module functions. In
 * both modes the result arrives through one EdgeListener: the module calls it when it has the
 * turn, and the list calls it itself after its own scroll. The listener writes the code into the
 * list, where edgeCode() reads it.
 */
#include "hostviews/TabHorizontalListView.h"

#include <algorithm>

#include "hostviews/HostViewError.h"

namespace hostviews {

using opsui::host::Value;

// Holds the list weakly: the module may keep the listener after the store drops its list.
class TabHorizontalListView::Edge final : public opsui::host::EdgeListener {
public:
    explicit Edge(std::weak_ptr<tk::View> list) : list_(std::move(list)) {}
    void onBianJie(int code) override {
        auto view = list_.lock();
        // A code that arrives after the list is gone is dropped.
        if (auto* list = dynamic_cast<TabHorizontalListView*>(view.get())) list->edgeCode_ = code;
    }

private:
    std::weak_ptr<tk::View> list_;
};

TabHorizontalListView::TabHorizontalListView(tk::Context& context, opsui::host::NamedFunctions* functions)
    : HorizontalScrolling(context), functions_(functions) {}

void TabHorizontalListView::setUserModule(bool enabled, std::string leftFunction, std::string rightFunction) {
    userModule_ = enabled;
    leftFunction_ = std::move(leftFunction);
    rightFunction_ = std::move(rightFunction);
}

const std::shared_ptr<opsui::host::EdgeListener>& TabHorizontalListView::edgeListener() {
    // Made on first request, since weak_from_this() is still empty while the constructor runs.
    if (!edge_) edge_ = std::make_shared<Edge>(weak_from_this());
    return edge_;
}

// Called before each use of functions_, so a missing module gives an error naming the function
// instead of a null dereference.
void TabHorizontalListView::requireModule(const std::string& name) const {
    if (functions_ == nullptr) {
        throw HostViewError("TabHorizontalListView: no module to call " + name + " through");
    }
}

void TabHorizontalListView::scrollLeft() {
    if (userModule_) {
        requireModule(leftFunction_);
        functions_->callByName(
            leftFunction_, {Value(scrollOffset()), Value::object(edgeListener()), Value(shared_from_this())});
        return;
    }
    // With width 400, offset 300 gives target 0 and EDGE_START, while offset 900 gives 500 and
    // EDGE_BETWEEN.
    const float target = std::max(0.0f, scrollOffset() - width());
    scrollToOffset(target);
    edgeListener()->onBianJie(target <= 0 ? EDGE_START : EDGE_BETWEEN);
}

void TabHorizontalListView::scrollRight() {
    const int items = adapter() ? adapter()->count() : 0;
    if (userModule_) {
        requireModule(rightFunction_);
        functions_->callByName(rightFunction_,
            {Value(items), Value(scrollOffset()), Value::object(edgeListener()), Value(shared_from_this())});
        return;
    }
    const float before = scrollOffset();
    // From 500 with width 400 the list aims for 900; if it stops at 700, then 700 < 900 reports
    // EDGE_END.
    scrollToOffset(before + width());
    // The list stops at its end: a page that moved less than a full width reached it.
    edgeListener()->onBianJie(scrollOffset() < before + width() ? EDGE_END : EDGE_BETWEEN);
}

void TabHorizontalListView::scrollTo(const Value& x) { scrollTo(static_cast<float>(x.toNumber())); }

}  // namespace hostviews
