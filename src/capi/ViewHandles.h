#pragma once
// The handles a host holds for views: one per view for as long as it lives, never reused, so a
// handle of a dropped view is found stale instead of naming another view.

#include <cstdint>
#include <map>
#include <memory>

#include "toolkit/View.h"

namespace capi {

class ViewHandles {
public:
    /// The view's handle, made at its first use; 0 for null.
    std::uint64_t handleOf(const tk::ViewPtr& view);
    /// The live view of `handle`; throws ApiError (OPSUI_ERROR_HANDLE) for 0, an unknown handle or
    /// a view that is gone.
    tk::ViewPtr viewOf(std::uint64_t handle) const;
    std::size_t size() const { return views_.size(); }

private:
    void dropDead();

    std::map<std::uint64_t, std::weak_ptr<tk::View>> views_;
    std::map<const tk::View*, std::uint64_t> handles_;
    std::uint64_t next_ = 1;
    std::size_t pruneAt_ = 64;
};

}  // namespace capi
