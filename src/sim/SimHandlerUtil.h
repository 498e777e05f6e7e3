#pragma once
// A handler bound to a module function: each sendMessage records itself and posts one call of
// the function, with no arguments, to run on the looper after the work in progress.

#include <string>

#include "hostapi/HandlerUtil.h"

namespace sim {

class SimHost;

class SimHandlerUtil final : public opsui::host::HandlerUtil {
public:
    SimHandlerUtil(SimHost& host, std::string functionName);
    const std::string& functionName() const { return function_; }
    void sendMessage() override;

private:
    SimHost* host_;
    std::string function_;
};

}  // namespace sim
