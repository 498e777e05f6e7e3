#pragma once
// How the host calls the module by name: entry operations, item-view functions and callbacks.
// The module implements it; the host is given it once the module is loaded. User-interface thread only.

#include <string>
#include <vector>

#include "hostapi/Value.h"

namespace opsui::host {

class NamedFunctions {
public:
    virtual ~NamedFunctions() = default;
    /// Runs the module function `name` with `args`; throws when the name is unknown or the call fails.
    virtual Value callByName(const std::string& name, std::vector<Value> args) = 0;
};

}  // namespace opsui::host
