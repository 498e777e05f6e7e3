#pragma once
// What a reading of the store's cards needs from every record of one host list: which records the
// store sells, whether a reward is waiting, and each kept card's own red point as it was read.
// Worked out once for a list in one pass that stops looking at flows once the answer is known;
// a card's claimable rewards and the index of info ids are read only when asked for, from the
// records themselves (the module never changes a host list). User-interface thread only.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "hostapi/HostList.h"
#include "hostapi/ResponseActInfoModel.h"

namespace opsui {

class CardListSummary {
public:
    using Records = host::HostList<host::ResponseActInfoModel>;

    /// Reads every record of `list` (present) once. `sold` tells the styles the store keeps.
    CardListSummary(const Records& list, bool (*sold)(const host::Text& style));

    /// True when `list` is the very sequence this was made from (no record is looked at).
    bool describes(const Records& list) const;
    /// Number of records kept.
    std::size_t size() const { return kept_ ? kept_->size() : all_; }
    /// Positions in the host's list of the records kept, in order; null when every one is kept.
    const std::shared_ptr<const std::vector<std::size_t>>& kept() const { return kept_; }
    /// Position in the host's list of the kept record at `position` (< size()).
    std::size_t hostIndex(std::size_t position) const { return kept_ ? (*kept_)[position] : position; }
    /// True when a kept record has its red point or a claimable daily reward.
    bool rewardWaiting() const { return rewardWaiting_; }
    /// The red point a copy of the kept record at `hostIndex` carries: "1" when its own flag read
    /// "1" or one of its daily rewards is claimable, else its own flag as it was read. `record`
    /// is the record at `hostIndex` (its flows are read, its flag is not).
    host::Text finishTime(std::size_t hostIndex, const host::ResponseActInfoModel& record) const;
    /// The last position among the kept records whose info id is `info`, if any. `list` is the
    /// list this describes.
    std::optional<int> positionOf(const std::string& info, const Records& list) const;

private:
    static constexpr std::uint8_t ABSENT = 0, ZERO = 1, ONE = 2, OTHER = 3;

    std::weak_ptr<const Records::Items> list_;
    std::size_t all_ = 0;
    std::shared_ptr<const std::vector<std::size_t>> kept_;
    bool rewardWaiting_ = false;
    // The own flag of each kept record as read, a byte a record (indexed in the host's list);
    // the rare texts other than "0" and "1" kept aside.
    std::vector<std::uint8_t> finish_;
    std::map<std::size_t, std::string> otherFinish_;
    // Lookups of info ids: the first scans, a later one makes the index that the rest use.
    mutable int lookups_ = 0;
    mutable std::optional<std::unordered_map<std::string, int>> positions_;
};

}  // namespace opsui
