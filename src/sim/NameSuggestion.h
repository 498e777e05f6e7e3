#pragma once
// What a refusal of an unknown name says: the names allowed in that place and, when one is close
// enough to be what was meant, that name ("did you mean \"tap\"?"). Closeness is the number of
// letters inserted, dropped, changed or swapped with a neighbour, ignoring case.

#include <optional>
#include <string>
#include <vector>

namespace sim {

class NameSuggestion {
public:
    /// The allowed name nearest to `given`, when it is near enough to be a slip of the keyboard.
    static std::optional<std::string> nearest(const std::string& given, const std::vector<std::string>& allowed);
    /// `unknown key "nme"; did you mean "name"? Allowed: name, fixture, steps, note`; `what` is
    /// "key", "step", "request", "operation", ...
    static std::string unknown(const std::string& what, const std::string& given, const std::vector<std::string>& allowed);
};

}  // namespace sim
