#pragma once
// Opening the files the simulator writes and reads back without following a symbolic link put in
// their place, and keeping a path inside its folder once every link on the way is followed.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace render {

/// Opens `path` for writing ("wb"), created or truncated; nullptr when it cannot, and when the
/// name is a symbolic link (errno ELOOP), which is never followed.
std::FILE* openForWriting(const std::filesystem::path& path);
/// Opens `path` for reading ("rb"); nullptr when it cannot or when the name is a symbolic link.
std::FILE* openForReading(const std::filesystem::path& path);

/// Closes a file that a std::unique_ptr owns.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

/// The real path of `relative` below `folder`, every link in the part that exists followed;
/// nullopt when it leaves the folder's own real path or is the folder itself.
std::optional<std::filesystem::path> resolveInside(const std::filesystem::path& folder,
    const std::filesystem::path& relative);

}  // namespace render
