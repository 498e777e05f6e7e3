#pragma once
// The host's switch object (host singleton): each field is "1" when its feature is on. Read afresh
// at every switch read, so host changes take effect at the next read.

#include "hostapi/HostObject.h"

namespace opsui::host {

class ModuleLoadFileProxy {
public:
    virtual ~ModuleLoadFileProxy() = default;
    virtual Text main_act_switch() const = 0;
    virtual Text lucky_act_switch() const = 0;
    virtual Text fukubukuro_switch() const = 0;
};

}  // namespace opsui::host
