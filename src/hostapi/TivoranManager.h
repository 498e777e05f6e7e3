#pragma once
// The host's module manager: memory release and host-side clean-up.

namespace opsui::host {

class TivoranManager {
public:
    virtual ~TivoranManager() = default;
    /// Schedules the release of the module's screens after `delayMs` milliseconds.
    virtual void addTimerClearMemTask(int delayMs) = 0;
    /// Last step of a full destroy; the effect is the host's.
    virtual void updateHostClassMethod() = 0;
};

}  // namespace opsui::host
