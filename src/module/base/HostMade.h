#pragma once
// What the host's view factory made, checked: a host that gives nothing is a ModuleError naming
// the view, never a null pointer used later.

#include <memory>
#include <string>

#include "module/base/ModuleError.h"

namespace opsui {

template <class T>
std::shared_ptr<T> hostMade(std::shared_ptr<T> made, const char* what) {
    if (!made) throw ModuleError(std::string("the host gave no ") + what);
    return made;
}

}  // namespace opsui
