#pragma once
// The secret in the page's address that every request must carry, and the id of the page that
// drives the simulator: random hexadecimal strings, compared in time independent of where they
// first differ.

#include <string>

namespace viewer {

class AccessToken {
public:
    /// `bytes` random bytes from the system's source as lower-case hexadecimal.
    static std::string random(int bytes = 16);
    /// True when both are equal and not empty.
    static bool matches(const std::string& given, const std::string& expected);
};

}  // namespace viewer
