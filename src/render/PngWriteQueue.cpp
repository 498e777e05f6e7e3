#include "render/PngWriteQueue.h"

#include <memory>
#include <system_error>
#include <utility>

#include "render/PngWriter.h"

namespace render {

namespace {

struct Write {
    tk::Bitmap picture;
    std::filesystem::path path;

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

std::optional<std::filesystem::path> PngWriteQueue::finishOldest() {
    Pending oldest = std::move(pending_.front());
    pending_.pop_front();
    if (oldest.written.get()) return std::nullopt;
    return std::move(oldest.path);
}

std::optional<std::filesystem::path> PngWriteQueue::submit(tk::Bitmap picture, std::filesystem::path path) {
    std::optional<std::filesystem::path> failed;
    while (pending_.size() >= MAX_PENDING) {
        auto f = finishOldest();
        if (f && !failed) failed = std::move(f);
    }
    // Shared, so that the picture is still here to write should no thread be started.
    auto write = std::make_shared<Write>(Write{std::move(picture), path});
    try {
        pending_.push_back({path, std::async(std::launch::async, [write] { return write->run(); })});
    } catch (const std::system_error&) {
        // No thread to spare: written here and now instead.
        if (!write->run() && !failed) failed = std::move(path);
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
