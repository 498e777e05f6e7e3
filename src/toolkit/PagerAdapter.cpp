/*
 * Registers change callbacks under increasing ids and notifies from a copy, so a callback may add
 * or remove observers mid-round; one removed then still runs.
 */
#include "toolkit/PagerAdapter.h"

#include <vector>

namespace tk {

PagerAdapter::ObserverId PagerAdapter::registerDataSetObserver(std::function<void()> onChanged) {
    ObserverId id = nextObserver_++;
    observers_.emplace(id, std::move(onChanged));
    return id;
}

void PagerAdapter::unregisterDataSetObserver(ObserverId id) { observers_.erase(id); }

void PagerAdapter::notifyDataSetChanged() {
    std::vector<std::function<void()>> copy;
    for (const auto& [id, fn] : observers_) copy.push_back(fn);
    for (const auto& fn : copy) fn();
}

}  // namespace tk
