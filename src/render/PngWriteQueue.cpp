/*
 * Runs file writes on threads of their own and collects their results in the order they were
 * submitted. Both submit() and submitBytes() wrap their data in a job for submitJob(), which first
 * makes room through finishOldest(), then starts the job and queues its future. A failure surfaces
 * as a path from a later submission or from wait(), so a caller that needs every result must check
 * both. The queue itself has no lock.
 */
#include "render/PngWriteQueue.h"

#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "render/PngWriter.h"

namespace render {

namespace {

struct Write {
    tk::Bitmap picture;
    std::filesystem::path path;

    // Each job has its own PngWriter, since a writer's buffers cannot serve two threads at once.
    bool run() const noexcept {
        try {
            PngWriter writer;
            return writer.write(picture, path);
        } catch (...) {
            return false;  // out of memory
        }
    }
};

}  // namespace

PngWriteQueue::~PngWriteQueue() { wait(); }

// Needs a pending write: front() on an empty deque is undefined. Blocks until that write ends.
std::optional<std::filesystem::path> PngWriteQueue::finishOldest() {
    Pending oldest = std::move(pending_.front());
    pending_.pop_front();
    if (oldest.written.get()) return std::nullopt;
    return std::move(oldest.path);
}

std::optional<std::filesystem::path> PngWriteQueue::submit(tk::Bitmap picture, std::filesystem::path path) {
    // Shared because std::function needs a copyable callable; the pixels are moved, not copied.
    // The path is copied here as the next line moves it.
    auto write = std::make_shared<Write>(Write{std::move(picture), path});
    return submitJob([write] { return write->run(); }, std::move(path));
}

std::optional<std::filesystem::path> PngWriteQueue::submitBytes(std::string bytes, std::filesystem::path path) {
    auto data = std::make_shared<std::string>(std::move(bytes));
    return submitJob(
        [data, path] {
            std::FILE* file = std::fopen(path.c_str(), "wb");
            if (file == nullptr) return false;
            const bool written = std::fwrite(data->data(), 1, data->size(), file) == data->size();
            // fclose comes first so that the file is closed even after a short write; it also
            // flushes, so its failure counts.
            return std::fclose(file) == 0 && written;
        },
        path);
}

std::optional<std::filesystem::path> PngWriteQueue::submitJob(std::function<bool()> write, std::filesystem::path path) {
    std::optional<std::filesystem::path> failed;
    while (pending_.size() >= MAX_PENDING) {
        auto f = finishOldest();
        if (f && !failed) failed = std::move(f);
    }
    // Shared, so that the job is still here to run should no thread be started.
    auto job = std::make_shared<std::function<bool()>>(std::move(write));
    try {
        // The path is copied because the handler below may still need it.
        pending_.push_back({path, std::async(std::launch::async, [job] { return (*job)(); })});
    } catch (const std::system_error&) {
        // No thread to spare: written here and now instead.
        if (!(*job)() && !failed) failed = std::move(path);
    }
    return failed;
}

std::optional<std::filesystem::path> PngWriteQueue::wait() {
    std::optional<std::filesystem::path> failed;
    while (!pending_.empty()) {
        auto f = finishOldest();
        if (f && !failed) failed = std::move(f);
    }
    return failed;
}

}  // namespace render
