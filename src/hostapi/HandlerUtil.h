#pragma once
// A host handler bound to one module function name (made through Host::makeHandlerUtil).

namespace opsui::host {

class HandlerUtil {
public:
    virtual ~HandlerUtil() = default;
    /// Schedules one later call of the bound function, with no arguments, on the user-interface
    /// thread after the work in progress.
    virtual void sendMessage() = 0;
};

}  // namespace opsui::host
