#pragma once
// A host list of shared records: absent, or an immutable sequence whose entries may be absent.
// Copies share the one sequence (a reference count, never the elements), so the host, the module
// and the adapters read the same list; a holder keeps the list alive after the host replaces it.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace opsui::host {

template <class T>
class HostList {
public:
    using Items = std::vector<std::shared_ptr<T>>;

    /// Absent.
    HostList() = default;
    HostList(std::nullopt_t) {}  // NOLINT: nullopt is absent, as with the optional it replaces
    /// The entries, taken over; the list is never changed after.
    HostList(Items items) : items_(std::make_shared<const Items>(std::move(items))) {}  // NOLINT

    /// A list sharing `items` (absent when null).
    static HostList sharing(std::shared_ptr<const Items> items) {
        HostList list;
        list.items_ = std::move(items);
        return list;
    }

    bool has_value() const { return items_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    /// The entries; only on a present list.
    const Items& operator*() const { return *items_; }
    const Items* operator->() const { return items_.get(); }
    /// The entries; throws std::bad_optional_access on an absent list.
    const Items& value() const {
        if (!items_) throw std::bad_optional_access();
        return *items_;
    }
    /// The shared entries, null when absent.
    const std::shared_ptr<const Items>& shared() const { return items_; }
    /// Makes this holder absent; other holders keep the list.
    void reset() { items_.reset(); }
    /// True when both are the same sequence (or both absent): no element is looked at.
    bool sameAs(const HostList& other) const { return items_ == other.items_; }

    friend bool operator==(const HostList& list, std::nullopt_t) { return !list.items_; }

private:
    std::shared_ptr<const Items> items_;
};

}  // namespace opsui::host
