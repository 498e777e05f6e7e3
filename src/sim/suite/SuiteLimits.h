#pragma once
// The largest suite the simulator plays; past these the command line is refused (exit status 2).

#include <cstddef>

namespace sim::suitelimits {

/// Scenario files one run or merge takes.
inline constexpr std::size_t MAX_SCENARIO_FILES = 10000;
/// Variants of one scenario.
inline constexpr std::size_t MAX_VARIANTS = 100;
/// Runs in a suite: every scenario's variants on every device.
inline constexpr std::size_t MAX_RUNS = 20000;
/// Scenarios played at once (-j).
inline constexpr int MAX_JOBS = 256;
/// Shares a suite is split into (--shard K/N).
inline constexpr int MAX_SHARDS = 10000;

}  // namespace sim::suitelimits
