/*
 * Looks up a table of view ids in both directions by scanning it from the start, so the first
 * entry wins where an id or name occurs twice.
 */
#include "sim/runner/ViewIdNames.h"

namespace sim {

std::optional<int> ViewIdNames::idOf(const std::string& name) {
    for (const auto& e : table()) {
        if (name == e.name) return e.id;
    }
    return std::nullopt;
}

std::string ViewIdNames::nameOf(int id) {
    for (const auto& e : table()) {
        if (e.id == id) return e.name;
    }
    return {};
}

std::vector<std::string> ViewIdNames::names() {
    std::vector<std::string> out;
    for (const auto& e : table()) out.push_back(e.name);
    return out;
}

}  // namespace sim
