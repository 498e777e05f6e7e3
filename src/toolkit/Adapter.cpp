#include "toolkit/Adapter.h"

#include <vector>

namespace tk {

Adapter::ObserverId Adapter::registerDataSetObserver(std::function<void()> onChanged) {
    ObserverId id = nextObserver_++;
    observers_.emplace(id, std::move(onChanged));
    return id;
}

void Adapter::unregisterDataSetObserver(ObserverId id) { observers_.erase(id); }

void Adapter::notifyDataSetChanged() {
    // An observer may unregister (or register) while being told.
    std::vector<std::function<void()>> copy;
    for (const auto& [id, fn] : observers_) copy.push_back(fn);
    for (const auto& fn : copy) fn();
}

}  // namespace tk
