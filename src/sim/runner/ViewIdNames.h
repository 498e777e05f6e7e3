#pragma once
// The module's table of view ids by name ("activitiesPanelbackId" is 3), so that a scenario can
// name a view without knowing its number and listings can say what a number stands for.

#include <optional>
#include <string>
#include <vector>

namespace sim {

class ViewIdNames {
public:
    struct Entry {
        int id;
        const char* name;
    };
    /// Every named id, in the order the module declares them.
    static const std::vector<Entry>& table();
    /// The id a name stands for; nullopt for a name not in the table.
    static std::optional<int> idOf(const std::string& name);
    /// The name of an id; empty for an id not in the table.
    static std::string nameOf(int id);
    static std::vector<std::string> names();
};

}  // namespace sim
