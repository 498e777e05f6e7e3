#pragma once
// Copies a host list element by element, keeping absent lists and absent entries absent.

#include "hostapi/HostObject.h"

namespace opsui::host {

template <class T>
HostList<T> deepCopyList(const HostList<T>& list) {
    if (!list) return std::nullopt;
    std::vector<std::shared_ptr<T>> out;
    out.reserve(list->size());
    for (const auto& item : *list) out.push_back(item ? item->deepCopy() : nullptr);
    return out;
}

}  // namespace opsui::host
