#pragma once
// The report codes of the host's report channel. Their values are the host's; these are the
// values this host uses. Transcripts write them by name (nameOf).

#include <optional>

namespace opsui::host {

struct ReportContants {
    static constexpr int SUCCESS = 0;
    static constexpr int FAIL = 1;
    static constexpr int INTERFACE_LOG = 3;
    static constexpr int ERR_DATA_GPM_PAY = 2001;
    static constexpr int ERR_UI_CLICK = 3001;
    static constexpr int ERR_UI_CLOSE = 3002;
    static constexpr int ERR_UI_ACTIVE = 3003;

    /// The constant's name, or nullptr for a value that is none of them.
    static const char* nameOf(int code) {
        switch (code) {
        case SUCCESS: return "SUCCESS";
        case FAIL: return "FAIL";
        case INTERFACE_LOG: return "INTERFACE_LOG";
        case ERR_DATA_GPM_PAY: return "ERR_DATA_GPM_PAY";
        case ERR_UI_CLICK: return "ERR_UI_CLICK";
        case ERR_UI_CLOSE: return "ERR_UI_CLOSE";
        case ERR_UI_ACTIVE: return "ERR_UI_ACTIVE";
        default: return nullptr;
        }
    }
};

}  // namespace opsui::host
