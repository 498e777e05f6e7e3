/*
 * Guards one process-wide map of shared instances with a single mutex, held just for the map
 * operation and never while an instance is in use.
 */
#include "capi/InstanceTable.h"

#include <string>

#include "capi/ApiError.h"

namespace capi {

InstanceTable& InstanceTable::global() {
    // Never destroyed: a host may still call in (and be refused) while the process ends.
    static InstanceTable* table = new InstanceTable;
    return *table;
}

std::uint64_t InstanceTable::add(std::shared_ptr<Instance> instance) {
    std::lock_guard lock(mutex_);
    // Numbering starts at 1, so 0 is refused like an unknown handle.
    const std::uint64_t handle = next_++;
    instances_[handle] = std::move(instance);
    return handle;
}

std::shared_ptr<Instance> InstanceTable::find(std::uint64_t handle) const {
    std::lock_guard lock(mutex_);
    auto it = instances_.find(handle);
    if (it == instances_.end()) {
        throw ApiError(OPSUI_ERROR_HANDLE, "instance handle " + std::to_string(handle) + " names no live instance");
    }
    return it->second;
}

std::shared_ptr<Instance> InstanceTable::remove(std::uint64_t handle) {
    std::lock_guard lock(mutex_);
    auto it = instances_.find(handle);
    if (it == instances_.end()) {
        throw ApiError(OPSUI_ERROR_HANDLE, "instance handle " + std::to_string(handle) + " names no live instance");
    }
    // Moved out before the erase so that the table never drops the last reference under the lock;
    // a destructor calling back into the table would deadlock.
    auto instance = std::move(it->second);
    instances_.erase(it);
    return instance;
}

}  // namespace capi
