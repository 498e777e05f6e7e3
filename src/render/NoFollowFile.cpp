/*
 * Opens files by descriptor so that a link as the last name of the path is refused, and checks by
 * real path that a name stays below a folder.
 */
#include "render/NoFollowFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace render {

namespace fs = std::filesystem;

namespace {

std::FILE* openWith(const fs::path& path, int flags, const char* mode) {
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, mode);
    // On success the FILE owns the descriptor and fclose closes both; without one it would leak.
    if (file == nullptr) ::close(fd);
    return file;
}

}  // namespace

std::FILE* openForWriting(const fs::path& path) { return openWith(path, O_WRONLY | O_CREAT | O_TRUNC, "wb"); }

std::FILE* openForReading(const fs::path& path) { return openWith(path, O_RDONLY, "rb"); }

std::optional<fs::path> resolveInside(const fs::path& folder, const fs::path& relative) {
    // An absolute right side would replace the base in base / relative.
    if (relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    const fs::path base = folder.empty() ? fs::path(".") : folder;
    std::error_code ec;
    const fs::path root = fs::weakly_canonical(base, ec);
    if (ec) return std::nullopt;
    const fs::path real = fs::weakly_canonical(base / relative, ec);
    // A name such as "." comes back to the folder itself.
    if (ec || real == root) return std::nullopt;
    // Compared element by element: "/a/bc" is not inside "/a/b".
    auto r = root.begin();
    auto p = real.begin();
    for (; r != root.end(); ++r, ++p) {
        if (r->empty() && std::next(r) == root.end()) break;  // a trailing separator
        if (p == real.end() || *p != *r) return std::nullopt;
    }
    return real;
}

}  // namespace render
