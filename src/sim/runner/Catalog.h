#pragma once
// What `opsui-sim list` prints: the operations a call step may name with the arguments it gives
// (the runner fills the context and the resource directory itself), the requests an answer may
// script with how each is delivered, and the step kinds with their forms.

#include <string>

namespace sim {

class Catalog {
public:
    static std::string operations();
    static std::string requests();
    static std::string steps();
};

}  // namespace sim
