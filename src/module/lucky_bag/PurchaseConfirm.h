#pragma once
// The confirm action a lucky-bag purchase hands to the tip dialog: the host's callback interface
// around the card's own purchase step.

#include <functional>
#include <utility>

#include "hostapi/RedPointCallback.h"

namespace opsui {

class PurchaseConfirm final : public host::RedPointCallback {
public:
    explicit PurchaseConfirm(std::function<void()> purchase) : purchase_(std::move(purchase)) {}
    /// The tip dialog's confirm, with the text "购买".
    void onActNumCallback(const host::Text& /*text*/) override {
        if (purchase_) purchase_();
    }

private:
    std::function<void()> purchase_;
};

}  // namespace opsui
