#pragma once
// A host view was used in a way it cannot serve: an item function that gives no view, a paging
// call with no module to call, an out-of-range position.

#include <stdexcept>
#include <string>

namespace hostviews {

class HostViewError : public std::runtime_error {
public:
    explicit HostViewError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace hostviews
