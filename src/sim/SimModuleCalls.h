#pragma once
// What the simulated host's own views call the module through: the host's recorded calls by
// name (an error is recorded and gives absent). The views themselves are hostviews::HostViews.

#include "hostapi/NamedFunctions.h"

namespace sim {

class SimHost;

class SimModuleCalls final : public opsui::host::NamedFunctions {
public:
    /// The host must outlive it.
    explicit SimModuleCalls(SimHost& host);
    opsui::host::Value callByName(const std::string& name, std::vector<opsui::host::Value> args) override;

private:
    SimHost* host_;
};

}  // namespace sim
