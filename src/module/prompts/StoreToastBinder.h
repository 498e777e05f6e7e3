#pragma once
// A store message to the toast's strip: the host's rich text, or nothing for an empty message.
// The views must outlive it.

#include "hostapi/HostObject.h"
#include "module/prompts/StoreToastViews.h"

namespace opsui {

class StoreToastBinder {
public:
    explicit StoreToastBinder(StoreToastViews& views) : views_(views) {}
    // Holds references into its screen: never copied with it.
    StoreToastBinder(const StoreToastBinder&) = delete;
    StoreToastBinder& operator=(const StoreToastBinder&) = delete;

    /// Nothing when the toast is not built.
    void setBankCardToastComm(const host::Text& message) const;

private:
    StoreToastViews& views_;  // the toast's
};

}  // namespace opsui
