// The source tree whose scenarios, fixtures and examples the tests read: $OPSUI_SOURCE_DIR when
// set, else OPSUI_TEST_SOURCE_DIR, the tree the build was configured from (defined by the test
// targets that include this).
#pragma once

#include <cstdlib>
#include <filesystem>

inline std::filesystem::path testSourceDir() {
    const char* dir = std::getenv("OPSUI_SOURCE_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(OPSUI_TEST_SOURCE_DIR);
}
