#pragma once
// The one exception type the toolkit throws for misuse (bad colour text, cyclic rules, ...).

#include <stdexcept>
#include <string>

namespace tk {

class ToolkitError : public std::runtime_error {
public:
    explicit ToolkitError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace tk
