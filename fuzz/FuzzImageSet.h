#pragma once
// The image set a fuzz target's hosts read as it is: the one the build generated, or, when that is
// not the current set (a target run apart from its build tree), one drawn once into `fallback`
// under the temporary folder.

#include <filesystem>
#include <string>

#include "render/DefaultImageSet.h"

inline std::filesystem::path fuzzImageSet(const std::string& fallback) {
    // Drawing the set takes some seven seconds under the sanitizers: every process of a fuzzing
    // run paid them before its first input, a quarter of a 25-second run.
    if (render::isCurrentImageSet(OPSUI_IMAGE_SET_DIR)) return OPSUI_IMAGE_SET_DIR;
    const auto dir = std::filesystem::temp_directory_path() / fallback;
    if (!render::isCurrentImageSet(dir)) {
        std::filesystem::create_directories(dir);
        render::writeImageSet(dir);
    }
    return dir;
}
