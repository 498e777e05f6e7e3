#pragma once
// The edge listener a tab list hands to the module's paging functions: told 1 when the start was
// reached, 2 when the end was reached, 5 in between.

#include "hostapi/HostObject.h"

namespace opsui::host {

class EdgeListener : public HostObject {
public:
    std::string typeName() const override { return "EdgeListener"; }
    virtual void onBianJie(int code) = 0;
};

}  // namespace opsui::host
