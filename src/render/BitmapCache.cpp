#include "render/BitmapCache.h"

#include <sys/stat.h>

#include "render/PngCodec.h"

namespace render {

namespace {

std::size_t pixelBytes(const tk::BitmapPtr& bitmap) { return bitmap ? bitmap->byteCount() : 0; }

}  // namespace

tk::BitmapPtr BitmapCache::decodeFile(const std::string& path, int width, int height, std::string* refused) {
    struct stat st {};
    auto it = files_.find(path);
    if (fixedFiles_ && it != files_.end()) {
        const Entry& e = it->second;
        if (!e.bitmap || e.sample <= sampleFor(e.sourceWidth, e.sourceHeight, width, height)) {
            ++stats_.hits;
            recent_.splice(recent_.begin(), recent_, it->second.recent);
            return it->second.bitmap;
        }
    }
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (it != files_.end()) forget(it);
        return nullptr;
    }
    const FileStamp stamp{static_cast<std::int64_t>(st.st_size),
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
        static_cast<std::uint64_t>(st.st_ino), static_cast<std::uint64_t>(st.st_dev)};
    if (it != files_.end()) {
        const Entry& e = it->second;
        // Decoded at least as finely as this bind needs (or not decodable at all).
        const bool fine = !e.bitmap || e.sample <= sampleFor(e.sourceWidth, e.sourceHeight, width, height);
        if (e.stamp == stamp && fine) {
            ++stats_.hits;
            recent_.splice(recent_.begin(), recent_, it->second.recent);
            return it->second.bitmap;
        }
        forget(it);
    }

    ++stats_.decodes;
    PngDecode decoded = decodePngFileFor(path, width, height);
    if (refused && !decoded.refused.empty()) *refused = decoded.refused;
    tk::BitmapPtr bitmap = decoded.bitmap;
    // A picture larger than the whole bound is handed out but not kept.
    if (pixelBytes(bitmap) > maxBytes_) return bitmap;
    recent_.push_front(path);
    files_.emplace(path, Entry{stamp, bitmap, recent_.begin(), decoded.sourceWidth, decoded.sourceHeight, decoded.sample});
    fileBytes_ += pixelBytes(bitmap);
    trim(&path);
    return bitmap;
}

void BitmapCache::forget(std::unordered_map<std::string, Entry>::iterator it) {
    fileBytes_ -= pixelBytes(it->second.bitmap);
    recent_.erase(it->second.recent);
    files_.erase(it);
}

void BitmapCache::trim(const std::string* keep) {
    while (!recent_.empty() && (bytes() > maxBytes_ || files_.size() > MAX_FILES)) {
        const std::string& oldest = recent_.back();
        if (keep && oldest == *keep) return;
        forget(files_.find(oldest));
    }
}

void BitmapCache::prune() {
    surfaces_.prune();
    if (bytes() <= maxBytes_) return;
    trim(nullptr);
    // The files let go may have been the last holders of their bitmaps.
    surfaces_.prune();
}

void BitmapCache::clear() {
    files_.clear();
    recent_.clear();
    fileBytes_ = 0;
    surfaces_.clear();
}

// Out of line: an inline constructor makes every including file instantiate the destructors of
// the members (and the class's own, through its virtual table).
BitmapCache::BitmapCache(std::size_t maxBytes, Files files) : maxBytes_(maxBytes), fixedFiles_(files == Files::Fixed) {}

}  // namespace render
