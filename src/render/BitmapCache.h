#pragma once
// Decoded pictures and the drawing surfaces made from them: one cache for a host's image decoder
// and the renderers that draw its screens.
//
// A file is known by its path, size, modification time and inode, so binding a picture already
// decoded costs a stat and a lookup, while a file replaced or rewritten on disk decodes anew (the
// old bitmap stays with the views that show it). A file that does not decode is remembered the
// same way and not read again until it changes. On its own the cache keeps at most `maxBytes` of
// pixels alive, its files' bitmaps and every surface counted: past that it lets the least
// recently used files go (views that show them keep them). Everything goes with the cache.
// One thread only.

#include <cairo.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "render/BitmapSurfaceCache.h"
#include "toolkit/Bitmap.h"

namespace render {

class BitmapCache {
public:
    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t{64} << 20;
    /// At most this many files are remembered, whatever their size (undecodable ones weigh nothing).
    static constexpr std::size_t MAX_FILES = 4096;

    struct Stats {
        std::uint64_t decodes = 0;  // files read and decoded
        std::uint64_t hits = 0;     // binds answered from the cache
    };

    /// Whether a file decoded once is looked at on disk again at each bind.
    enum class Files { MayChange, Fixed };

    /// With Files::Fixed the caller promises that no file read changes while the cache lives: a
    /// file once known is answered without a stat (a fuzzer binds the same pictures for every
    /// input).
    explicit BitmapCache(std::size_t maxBytes = DEFAULT_MAX_BYTES, Files files = Files::MayChange);
    BitmapCache(const BitmapCache&) = delete;
    BitmapCache& operator=(const BitmapCache&) = delete;

    /// The PNG file at `path` as a bitmap (source "file:NAME.png"), decoded when it was not yet
    /// or has changed since; null when it is missing, not a regular file or does not decode.
    /// Decoded no larger than needed at `width` x `height` (see decodePngFileFor; whole when
    /// either is 0 or less); one decoded smaller than a later bind needs decodes again. A decode
    /// the process's budget of decoded bytes refused gives null and sets `refused` to why, once
    /// for the file until it changes.
    tk::BitmapPtr decodeFile(const std::string& path, int width = 0, int height = 0, std::string* refused = nullptr);

    /// The premultiplied surface of any bitmap (from a file or not), made once while the bitmap
    /// lives; valid until the next prune().
    cairo_surface_t* surfaceFor(const tk::BitmapPtr& bitmap) { return surfaces_.surfaceFor(bitmap); }
    BitmapSurfaceCache& surfaces() { return surfaces_; }
    /// Drops the surfaces of bitmaps nobody holds and brings the cache within its bound.
    void prune();
    /// Forgets every file and drops every surface; views keep the bitmaps they show.
    void clear();

    /// Pixel bytes the cache holds: its files' bitmaps and all surfaces.
    std::size_t bytes() const { return fileBytes_ + surfaces_.bytes(); }
    std::size_t files() const { return files_.size(); }
    std::size_t maxBytes() const { return maxBytes_; }
    const Stats& stats() const { return stats_; }

private:
    struct FileStamp {
        std::int64_t size = 0;
        std::int64_t mtimeNs = 0;
        std::uint64_t inode = 0;
        std::uint64_t device = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Entry {
        FileStamp stamp;
        tk::BitmapPtr bitmap;  // null: the file did not decode
        std::list<std::string>::iterator recent;
        int sourceWidth = 0;  // the file's size, and the reduction the bitmap was decoded at
        int sourceHeight = 0;
        int sample = 1;
    };

    void forget(std::unordered_map<std::string, Entry>::iterator it);
    /// Lets least recently used files go, but not `keep`, until within the bound.
    void trim(const std::string* keep);

    std::size_t maxBytes_;
    bool fixedFiles_;
    std::unordered_map<std::string, Entry> files_;
    std::list<std::string> recent_;  // most recently used first
    std::size_t fileBytes_ = 0;
    BitmapSurfaceCache surfaces_;
    Stats stats_;
};

}  // namespace render
