#pragma once
// Text written into HTML or XML: the five markup characters as entities, and every byte sequence
// that is not well-formed UTF-8 and every control character XML 1.0 forbids as U+FFFD, so that a
// report stays well-formed whatever the module's texts and messages hold.

#include <string>
#include <string_view>

namespace sim {

class MarkupText {
public:
    static std::string escape(std::string_view text);
};

}  // namespace sim
