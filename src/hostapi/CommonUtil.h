#pragma once
// Host text conversion.

#include "hostapi/HostObject.h"

namespace opsui::host {

class CommonUtil {
public:
    virtual ~CommonUtil() = default;
    /// The text with its characters in full-width forms, for even line breaking; absent stays absent.
    virtual Text ToDBC(const Text& text) = 0;
};

}  // namespace opsui::host
