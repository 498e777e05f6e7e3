#pragma once
// The error the module raises when an operation cannot go on: a call by an unknown name, an
// argument of the wrong kind, or missing data an operation needs. It names the operation (and
// the argument where there is one), so the host's failure report says where it happened.

#include <stdexcept>
#include <string>

namespace opsui {

class ModuleError : public std::runtime_error {
public:
    explicit ModuleError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace opsui
