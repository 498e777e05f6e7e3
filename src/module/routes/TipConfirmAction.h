#pragma once
// What the tip dialog's confirm button runs for a purchase: a module function, or a host
// callback object whose onActNumCallback is called. Either is called with one text. Empty when
// neither is held.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "hostapi/HostObject.h"
#include "hostapi/RedPointCallback.h"

namespace opsui {

class TipConfirmAction {
public:
    using Function = std::function<void(const host::Text&)>;

    TipConfirmAction() = default;
    /// Any callable taking the text.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, const host::Text&>>>
    TipConfirmAction(F function) : function_(std::move(function)) {}  // NOLINT: either kind converts
    TipConfirmAction(std::shared_ptr<host::RedPointCallback> callback)       // NOLINT
        : callback_(std::move(callback)) {}

    explicit operator bool() const { return function_ || callback_; }
    void operator()(const host::Text& text) const {
        if (function_) function_(text);
        else if (callback_) callback_->onActNumCallback(text);
    }

private:
    Function function_;
    std::shared_ptr<host::RedPointCallback> callback_;
};

}  // namespace opsui
