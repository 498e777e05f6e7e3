#include "toolkit/DataSetObservable.h"

#include <vector>

namespace tk {

DataSetObservable::ObserverId DataSetObservable::registerDataSetObserver(std::function<void()> onChanged) {
    ObserverId id = nextObserver_++;
    observers_.emplace(id, std::move(onChanged));
    return id;
}

void DataSetObservable::unregisterDataSetObserver(ObserverId id) { observers_.erase(id); }

void DataSetObservable::notifyDataSetChanged() {
    // An observer may unregister (or register) while being told, so tell a copy of the list.
    std::vector<std::function<void()>> copy;
    for (const auto& [id, fn] : observers_) copy.push_back(fn);
    for (const auto& fn : copy) fn();
}

}  // namespace tk
