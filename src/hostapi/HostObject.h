#pragma once
// Common ground of the host's data: an optional text (absent and "" are different values), the
// host's lists (HostList: absent, or a shared immutable sequence whose entries may be absent) and
// the base of every object the host hands over by reference.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hostapi/HostList.h"

namespace opsui::host {

/// A host text member: std::nullopt is absent, which is not the same as "".
using Text = std::optional<std::string>;

/// True when the text is absent or "": the module's "empty".
inline bool isEmpty(const Text& text) { return !text || text->empty(); }

/// True only when the text is present and equals `expected` exactly.
inline bool isText(const Text& text, const std::string& expected) { return text && *text == expected; }

/// Everything the host hands over by reference (records, listeners). Shared and mutable.
class HostObject {
public:
    virtual ~HostObject() = default;
    /// The host class name, used in error messages and transcripts.
    virtual std::string typeName() const = 0;
};

using HostObjectPtr = std::shared_ptr<HostObject>;

}  // namespace opsui::host
