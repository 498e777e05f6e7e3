#include "capi/ViewHandles.h"

#include <algorithm>
#include <string>

#include "capi/ApiError.h"

namespace capi {

std::uint64_t ViewHandles::handleOf(const tk::ViewPtr& view) {
    if (!view) return 0;
    auto known = handles_.find(view.get());
    // A new view may sit at the address of a dropped one: its handle counts only while alive.
    if (known != handles_.end()) {
        auto live = views_.find(known->second);
        if (live != views_.end() && live->second.lock() == view) return known->second;
        if (live != views_.end()) views_.erase(live);
        handles_.erase(known);
    }
    // Handles of dropped views are forgotten in batches, so the table grows with the views alive,
    // not with every view a long session ever handed out.
    if (views_.size() >= pruneAt_) {
        dropDead();
        pruneAt_ = std::max<std::size_t>(64, views_.size() * 2);
    }
    const std::uint64_t handle = next_++;
    views_[handle] = view;
    handles_[view.get()] = handle;
    return handle;
}

tk::ViewPtr ViewHandles::viewOf(std::uint64_t handle) const {
    if (handle == 0) throw ApiError(OPSUI_ERROR_HANDLE, "view handle 0 names no view");
    auto it = views_.find(handle);
    tk::ViewPtr view = it == views_.end() ? nullptr : it->second.lock();
    if (!view) throw ApiError(OPSUI_ERROR_HANDLE, "view handle " + std::to_string(handle) + " names no live view");
    return view;
}

void ViewHandles::dropDead() {
    for (auto it = handles_.begin(); it != handles_.end();) {
        auto live = views_.find(it->second);
        if (live == views_.end() || live->second.expired()) {
            if (live != views_.end()) views_.erase(live);
            it = handles_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace capi
