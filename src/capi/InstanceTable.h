#pragma once
// Every live instance by its handle, for the whole process. Handles are never reused, so a stale
// one is refused; a caller holds the instance it found, so an instance destroyed meanwhile (from
// another thread or from inside one of its own services) goes once the last such caller is done.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "capi/Instance.h"

namespace capi {

class InstanceTable {
public:
    static InstanceTable& global();

    std::uint64_t add(std::shared_ptr<Instance> instance);
    /// Throws ApiError (OPSUI_ERROR_HANDLE) for a handle of no live instance.
    std::shared_ptr<Instance> find(std::uint64_t handle) const;
    /// The instance taken out of the table; throws like find.
    std::shared_ptr<Instance> remove(std::uint64_t handle);

private:
    mutable std::mutex mutex_;
    std::map<std::uint64_t, std::shared_ptr<Instance>> instances_;
    std::uint64_t next_ = 1;
};

}  // namespace capi
