#pragma once
// Reads the text of a scenario or fixture file as JSON within the simulator's limits: a file too
// large, nesting too deep or a number beyond the range of a double is refused with the key path
// where it happened, like any other invalid value.

#include <filesystem>
#include <string>

#include "sim/RecordJson.h"

namespace sim {

class JsonReader {
public:
    /// Throws JsonError: the path of the key being read ("steps[3].advance") and what was wrong;
    /// a syntax error is at the root, its message "not valid JSON: " and the line and column.
    static Json parse(const std::string& text);
    /// The whole text of a file; throws JsonError (at the root) when it cannot be read or is
    /// larger than a file may be.
    static std::string readFile(const std::filesystem::path& path);
};

}  // namespace sim
