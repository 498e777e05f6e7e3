#pragma once
// Which scenario files a suite's PATHs name: a file as it is, a folder every scenario under it
// (a .json holding an object with "steps"; fixtures, schemas and goldens are left), a glob its
// matches. The suite's root, which shared fixtures and goldens may not leave, is --root when
// given, else the folder a folder PATH names or a glob's folder before its first wildcard; a
// lone file has none, and reads its fixture as it always did.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace sim {

/// A PATH that names nothing to play, or a bad glob; what() names it.
class SuitePathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SuiteFile {
    std::filesystem::path path;
    /// The suite's root for this file; empty: none.
    std::filesystem::path root;
};

class SuiteFiles {
public:
    /// The scenario files, sorted by path and each once. `folderOrGlob` says whether any PATH
    /// was a folder or a glob (a suite's layout even for one scenario). Throws SuitePathError.
    static std::vector<SuiteFile> collect(const std::vector<std::string>& paths, const std::filesystem::path& root,
        bool& folderOrGlob);
    /// Whether the file holds a scenario (an object with "steps"), read without complaint.
    static bool isScenario(const std::filesystem::path& file);
};

}  // namespace sim
