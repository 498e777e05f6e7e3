#pragma once
// What the host's own views, made inside the library for a host of the C interface, call the
// module through: a function the instance gives (an error is reported by it and gives absent).

#include <functional>

#include "hostapi/NamedFunctions.h"

namespace capi {

class CModuleCalls final : public opsui::host::NamedFunctions {
public:
    using Calls = std::function<opsui::host::Value(const std::string& name, std::vector<opsui::host::Value> args)>;

    explicit CModuleCalls(Calls calls) : calls_(std::move(calls)) {}
    opsui::host::Value callByName(const std::string& name, std::vector<opsui::host::Value> args) override {
        return calls_(name, std::move(args));
    }

private:
    Calls calls_;
};

}  // namespace capi
