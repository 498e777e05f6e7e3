#pragma once
// The host's log: a tagged debug line and one operation per level, each taking one text.

#include "hostapi/HostObject.h"

namespace opsui::host {

class Logger {
public:
    virtual ~Logger() = default;
    /// A debug line under a tag.
    virtual void d(const Text& tag, const Text& text) = 0;
    virtual void debug(const Text& text) = 0;
    virtual void info(const Text& text) = 0;
    virtual void warning(const Text& text) = 0;
    virtual void error(const Text& text) = 0;
};

}  // namespace opsui::host
