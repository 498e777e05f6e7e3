#pragma once
// A refused or failed call of the C interface: the status it returns and the text of the failure.

#include <stdexcept>
#include <string>

#include "opsui/opsui.h"

namespace capi {

class ApiError : public std::runtime_error {
public:
    ApiError(opsui_status status, const std::string& what) : std::runtime_error(what), status_(status) {}
    opsui_status status() const { return status_; }

private:
    opsui_status status_;
};

}  // namespace capi
