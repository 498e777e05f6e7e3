#pragma once
// Writes pictures to PNG files (and other files a run makes beside them) on worker threads, so
// that a run of screenshots does not wait for each one's encoding. At most a few files are pending
// at a time: past that, a submission waits for the oldest to be written. Files are complete once
// wait() returns.

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "toolkit/Bitmap.h"

namespace render {

class PngWriteQueue {
public:
    /// Pictures encoded at once; each pending one holds its pixels until it is written.
    static constexpr std::size_t MAX_PENDING = 4;

    PngWriteQueue() = default;
    PngWriteQueue(const PngWriteQueue&) = delete;
    PngWriteQueue& operator=(const PngWriteQueue&) = delete;
    /// Waits for every pending write.
    ~PngWriteQueue();

    /// Starts writing `picture` to `path` (as writePng writes it). The first file that could not
    /// be written, among those finished while making room, is returned and forgotten.
    std::optional<std::filesystem::path> submit(tk::Bitmap picture, std::filesystem::path path);
    /// Starts writing bytes already encoded to `path`; returns as submit() does.
    std::optional<std::filesystem::path> submitBytes(std::string bytes, std::filesystem::path path);
    /// Starts `write`, which makes `path` and says whether it could; it must not throw. Returns as
    /// submit() does.
    std::optional<std::filesystem::path> submitJob(std::function<bool()> write, std::filesystem::path path);

    /// Waits for every pending write; the first file that could not be written, if any.
    std::optional<std::filesystem::path> wait();

private:
    struct Pending {
        std::filesystem::path path;
        std::future<bool> written;
    };
    // The oldest pending write, finished; its path when it failed.
    std::optional<std::filesystem::path> finishOldest();

    std::deque<Pending> pending_;
};

}  // namespace render
