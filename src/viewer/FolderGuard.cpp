/*
 * Turns a name from a request into a real path under one root folder, then reads or writes the
 * file there. Both reading and writing pass the name through resolve first and open the path it
 * returns, not the name. Refusals and system failures leave as PathError, whose kind tells them
 * apart. The root is made canonical once, at construction, and the containment test relies on that
 * form.
 */
#include "viewer/FolderGuard.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace viewer {

namespace fs = std::filesystem;

namespace {

// Closes a file descriptor when it goes.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the close's own failure (a write the disk refused late).
    bool close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor does not close a number that may by then
        // belong to another file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// Compares whole components, not characters: /a/bc is not within /a/b, because bc differs from b
// although the text starts alike. A path equal to the root counts as within.
bool within(const fs::path& path, const fs::path& root) {
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

}  // namespace

FolderGuard::FolderGuard(const fs::path& root) {
    std::error_code ec;
    root_ = fs::canonical(root, ec);
    if (ec || !fs::is_directory(root_, ec)) throw PathError(PathError::Kind::NotFound, root.string() + ": no such folder");
}

bool FolderGuard::contains(const fs::path& path) const {
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(path, ec);
    return !ec && within(real, root_);
}

fs::path FolderGuard::resolve(const std::string& name) const {
    if (name.empty()) throw PathError(PathError::Kind::Refused, "a file name is needed");
    // System calls end a path at its first NUL, so the file opened would not be the one checked.
    if (name.find('\0') != std::string::npos) throw PathError(PathError::Kind::Refused, "a file name holds no NUL");
    const fs::path given(name);
    // Joining an absolute path with / would discard root_ altogether.
    if (given.is_absolute() || given.has_root_name()) {
        throw PathError(PathError::Kind::Refused, quoted(name) + " is not relative to the viewer's folder");
    }
    std::error_code ec;
    // Every link in the part that exists is followed, so a link out of the folder shows here.
    const fs::path real = fs::weakly_canonical(root_ / given, ec);
    // The root itself passes within, so it is refused separately; the name "." leads to it.
    if (ec || !within(real, root_) || real == root_) {
        throw PathError(PathError::Kind::Refused, quoted(name) + " lies outside the viewer's folder " + root_.string());
    }
    if (!fs::is_directory(real.parent_path(), ec)) {
        throw PathError(PathError::Kind::NotFound, quoted(name) + ": its folder does not exist");
    }
    return real;
}

std::string FolderGuard::read(const std::string& name, std::size_t maxBytes) const {
    const fs::path path = resolve(name);
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) throw PathError(PathError::Kind::NotFound, quoted(name) + ": no such file");
        throw PathError(PathError::Kind::Failed, quoted(name) + ": cannot be read: " + std::strerror(errno));
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the answer is about the very file read below. A
    // folder can be opened for reading and is caught here.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        throw PathError(PathError::Kind::Refused, quoted(name) + " is not a file");
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        throw PathError(PathError::Kind::Refused,
            quoted(name) + " is larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            // A signal came before any byte was read, so asking again loses nothing.
            if (errno == EINTR) continue;
            throw PathError(PathError::Kind::Failed, quoted(name) + ": cannot be read: " + std::strerror(errno));
        }
        if (got == 0) break;
        // The file may grow after fstat; the limit holds for what is read.
        if (text.size() + static_cast<std::size_t>(got) > maxBytes) {
            throw PathError(PathError::Kind::Refused,
                quoted(name) + " is larger than " + std::to_string(maxBytes) + " bytes");
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

fs::path FolderGuard::write(const std::string& name, const std::string& text, bool overwrite) const {
    const fs::path path = resolve(name);
    // O_EXCL joins the test for an existing file and its creation into one step, so a file that
    // appears in between is not overwritten.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (overwrite ? O_TRUNC : O_EXCL);
    Fd fd(::open(path.c_str(), flags, 0644));
    if (fd.get() < 0) {
        if (errno == EEXIST) throw PathError(PathError::Kind::Exists, quoted(name) + " exists already");
        throw PathError(PathError::Kind::Failed, quoted(name) + ": cannot be written: " + std::strerror(errno));
    }
    std::size_t done = 0;
    // One call may take fewer bytes than offered: if 60 of 100 are taken, done is 60 and the next
    // call offers the last 40.
    while (done < text.size()) {
        const ssize_t put = ::write(fd.get(), text.data() + done, text.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            throw PathError(PathError::Kind::Failed, quoted(name) + ": cannot be written: " + std::strerror(errno));
        }
        done += static_cast<std::size_t>(put);
    }
    if (!fd.close()) throw PathError(PathError::Kind::Failed, quoted(name) + ": cannot be written: " + std::strerror(errno));
    return path;
}

}  // namespace viewer
