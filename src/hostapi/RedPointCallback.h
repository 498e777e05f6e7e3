#pragma once
// A host callback interface the module implements (the lucky-bag panel's confirm action).

#include "hostapi/HostObject.h"

namespace opsui::host {

class RedPointCallback {
public:
    virtual ~RedPointCallback() = default;
    virtual void onActNumCallback(const Text& text) = 0;
};

}  // namespace opsui::host
