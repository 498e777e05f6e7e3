/*
 * Measures an action as the difference between two readings of the program's view and heap
 * counters, and builds the plain views its cost is compared with. A Mark holds the first reading;
 * since() takes the second and subtracts. The counters are totals for the whole process, so
 * whatever else runs between the two readings is counted as well.
 */
#include "support/ViewFloor.h"

#include <memory>

#include "toolkit/LinearLayout.h"
#include "toolkit/ViewGroup.h"

namespace bench {

namespace {

long treeSize(const tk::View& view) {
    long n = 1;
    if (const auto* group = dynamic_cast<const tk::ViewGroup*>(&view)) {
        for (const auto& child : group->children()) n += child ? treeSize(*child) : 0;
    }
    return n;
}

}  // namespace

long ViewFloor::viewsShown(const tk::WindowManager& screen) {
    long n = 0;
    for (const tk::WindowManager::Window* window : screen.windows()) n += window->root ? treeSize(*window->root) : 0;
    return n;
}

ViewFloor::Mark ViewFloor::mark(const tk::WindowManager* screen) {
    Mark m;
    m.screen = screen;
    // The windows are walked before the heap figures are read here, and after them in since(), so
    // allocations made by the walk itself stay out of the result.
    m.shown = screen ? viewsShown(*screen) : 0;
    m.made = tk::View::madeCount();
    m.alive = tk::View::liveCount();
    m.allocated = HeapCounter::allocations();
    m.heap = HeapCounter::bytesInUse();
    return m;
}

ScreenWork ViewFloor::since(const Mark& before) {
    ScreenWork work;
    work.made = tk::View::madeCount() - before.made;
    work.alive = tk::View::liveCount() - before.alive;
    work.allocations = HeapCounter::allocations() - before.allocated;
    // Both sides become signed before the subtraction, since a heap that shrank would wrap around
    // in std::size_t.
    work.heapBytes = static_cast<long>(HeapCounter::bytesInUse()) - static_cast<long>(before.heap);
    work.shown = before.screen ? viewsShown(*before.screen) - before.shown : 0;
    return work;
}

void ViewFloor::setCounters(benchmark::State& state, const ScreenWork& work) {
    state.counters["views"] = static_cast<double>(work.made);
    state.counters["alive"] = static_cast<double>(work.alive);
    state.counters["shown"] = static_cast<double>(work.shown);
    state.counters["allocs"] = static_cast<double>(work.allocations);
    state.counters["heapBytes"] = static_cast<double>(work.heapBytes);
}

// For 5 views the row gets 4 children; for 0 or 1 it stands alone, so at least one view is built.
std::shared_ptr<tk::View> ViewFloor::buildViews(tk::Context& context, long views) {
    // The row is one of the views the action is said to have made.
    const long children = views > 0 ? views - 1 : 0;
    auto row = std::make_shared<tk::LinearLayout>(context, tk::LinearLayout::HORIZONTAL);
    for (long i = 0; i < children; ++i) {
        row->addView(std::make_shared<tk::View>(context), tk::LayoutParams(10, 10, tk::LayoutParams::Kind::Linear));
    }
    row->measure(tk::MeasureSpec::exactly(1920), tk::MeasureSpec::exactly(1080));
    row->layout(0, 0, 1920, 1080);
    return row;
}

}  // namespace bench
