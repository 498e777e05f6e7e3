#pragma once
// A present list of records as a list Value holds it: the host's list itself, or another list
// that gives its records by position, shared, with its entries made record values only when read.

#include <cstddef>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "hostapi/HostList.h"
#include "hostapi/HostObject.h"

namespace opsui::host {

class Value;

class SharedRecords {
public:
    /// Shares the entries of a present list.
    template <class T>
    explicit SharedRecords(const HostList<T>& list)
        : items_(list.shared()), size_(list->size()), at_(&entry<T>), type_(&typeid(T)) {}

    /// The `count` records `read` gives from `source` (which the value keeps alive); not a host list.
    SharedRecords(std::shared_ptr<const void> source, std::size_t count,
        HostObjectPtr (*read)(const void* source, std::size_t index))
        : items_(std::move(source)), size_(count), at_(read), type_(nullptr) {}

    std::size_t size() const { return size_; }
    /// The entry at `index` (< size()), null when absent.
    HostObjectPtr at(std::size_t index) const { return at_(items_.get(), index); }
    /// The list itself when its entries are of class T; absent otherwise.
    template <class T>
    HostList<T> as() const {
        if (!type_ || *type_ != typeid(T)) return std::nullopt;
        return HostList<T>::sharing(std::static_pointer_cast<const typename HostList<T>::Items>(items_));
    }
    /// Every entry as a value, made on the first call and kept.
    const std::shared_ptr<const std::vector<Value>>& values() const;

private:
    template <class T>
    static HostObjectPtr entry(const void* items, std::size_t index) {
        return (*static_cast<const typename HostList<T>::Items*>(items))[index];
    }

    std::shared_ptr<const void> items_;
    std::size_t size_;
    HostObjectPtr (*at_)(const void*, std::size_t);
    const std::type_info* type_;  // the host list's record class; null for another list
    mutable std::once_flag made_;
    mutable std::shared_ptr<const std::vector<Value>> values_;
};

}  // namespace opsui::host
