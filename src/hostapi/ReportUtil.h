#pragma once
// The host's report channel for interface logs, error reports and user logs (host singleton).

#include "hostapi/HostObject.h"
#include "hostapi/ReportContants.h"

namespace opsui::host {

class ReportUtil {
public:
    /// The kind of writeUserLog for plain text lines.
    static constexpr int TYPE_STRING = 1;

    virtual ~ReportUtil() = default;
    /// Interface log: `type` is ReportContants::INTERFACE_LOG, `result` SUCCESS or FAIL.
    virtual void sdkReport(const Text& text, int type, int result) = 0;
    /// Error report with a ReportContants code.
    virtual void errorReport(const Text& text, int code) = 0;
    /// Error report with a return code text taken from a response record (may be absent).
    virtual void errorReport(const Text& text, const Text& code) = 0;
    /// User log line; `kind` is TYPE_STRING.
    virtual void writeUserLog(const Text& text, int kind) = 0;
};

}  // namespace opsui::host
