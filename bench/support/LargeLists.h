#pragma once
// Host lists past what one fixture file may hold (sim::limits::MAX_LIST_LENGTH entries a list): a
// benchmark reads its records a file's worth at a time and joins the lists, as a host pages them
// in from its network layer.

#include <memory>

#include "hostapi/ActiveDataController.h"
#include "sim/Fixture.h"
#include "sim/Limits.h"

namespace bench {

inline constexpr int FIXTURE_CHUNK = static_cast<int>(sim::limits::MAX_LIST_LENGTH);

/// `into` becomes a new list of its entries followed by those of `more`; an absent `into` becomes a
/// list.
template <class T>
void appendList(opsui::host::HostList<T>& into, const opsui::host::HostList<T>& more) {
    if (!more) return;
    typename opsui::host::HostList<T>::Items joined = into ? *into : typename opsui::host::HostList<T>::Items{};
    joined.insert(joined.end(), more->begin(), more->end());
    into = std::move(joined);
}

/// The fixture's data map as a copy that lists can be joined into (the fixture keeps it shared
/// and constant); put it back with fixture.host.dataMap = map.
inline std::shared_ptr<opsui::host::DataMap> editableDataMap(const sim::Fixture& fixture) {
    if (!fixture.host.dataMap || !*fixture.host.dataMap) return std::make_shared<opsui::host::DataMap>();
    return std::make_shared<opsui::host::DataMap>(**fixture.host.dataMap);
}

}  // namespace bench
