#pragma once
// Keeps the files a request names inside one folder (the one the viewer was started in): a name
// is taken relative to it, and the real path it leads to, every symbolic link followed, must lie
// inside the folder's own real path. Reading and writing open that checked path without
// following a link, so a link put in its place afterwards is not followed either.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace viewer {

/// A path refused or a file that cannot be read or written; what() says which and why.
class PathError : public std::runtime_error {
public:
    enum class Kind { Refused, NotFound, Exists, Failed };
    PathError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class FolderGuard {
public:
    /// Throws PathError when `root` is no folder.
    explicit FolderGuard(const std::filesystem::path& root);

    /// The folder's real path.
    const std::filesystem::path& root() const { return root_; }
    /// The real path that `name` (relative to the folder) leads to; its folder must exist.
    /// PathError (Refused) for an empty, absolute or outside name.
    std::filesystem::path resolve(const std::string& name) const;
    /// Whether `path` (absolute) lies inside the folder once its links are followed.
    bool contains(const std::filesystem::path& path) const;

    /// The file's text; PathError past `maxBytes`, for a missing file or a folder.
    std::string read(const std::string& name, std::size_t maxBytes) const;
    /// Writes the file; an existing one only when `overwrite` (else PathError Exists). Returns
    /// the path written.
    std::filesystem::path write(const std::string& name, const std::string& text, bool overwrite) const;

private:
    std::filesystem::path root_;
};

}  // namespace viewer
