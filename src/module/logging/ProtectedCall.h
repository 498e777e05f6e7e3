#pragma once
// A protected call: runs an operation and turns any exception it throws into a failure flag and
// an error text, the way the screens guard work that may fail on missing host data.

#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "hostapi/Value.h"

namespace opsui {

/// A failure must be looked at: report it (Log::plSafeCallHandler, a log line of the caller's),
/// or, where the screens ignore a failure on purpose, say so with ignoringFailure.
struct [[nodiscard]] ProtectedCall {
    bool ok = true;
    host::Value result;  // the operation's result on success (absent for an operation returning nothing)
    std::string error;   // the error text on failure
};

/// Runs `operation`; never throws.
template <class F>
ProtectedCall protectedCall(F&& operation) noexcept {
    ProtectedCall call;
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F>>) {
            std::forward<F>(operation)();
        } else {
            call.result = host::Value(std::forward<F>(operation)());
        }
    } catch (const std::exception& e) {
        call.ok = false;
        call.error = e.what();
    } catch (...) {
        call.ok = false;
        call.error = "unknown error";
    }
    return call;
}

/// Runs `operation` where a failure changes nothing and is reported nowhere, on purpose; never
/// throws. The call site says why.
template <class F>
void ignoringFailure(F&& operation) noexcept {
    [[maybe_unused]] const ProtectedCall ignored = protectedCall(std::forward<F>(operation));
}

}  // namespace opsui
