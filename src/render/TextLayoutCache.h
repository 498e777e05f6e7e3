#pragma once
// Text laid out for drawing, kept between frames: a run of the same text, size, weight and
// underline draws from the layout made for it the first time, as pango would lay it out again.
// At most MAX_LAYOUTS layouts of at most MAX_TEXT_BYTES each; one thread only.

#include <pango/pangocairo.h>

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

namespace render {

class TextLayoutCache {
public:
    static constexpr std::size_t MAX_LAYOUTS = 1024;
    /// A longer text is laid out for its draw alone.
    static constexpr std::size_t MAX_TEXT_BYTES = 4096;

    TextLayoutCache() = default;
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    /// A new reference to the layout of `text` (the caller unrefs it), from the cache when it
    /// holds one, in the process's shared font setup.
    PangoLayout* layoutFor(const std::string& text, float sizePx, bool bold, bool underline);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        PangoLayout* layout = nullptr;
        std::list<std::string>::iterator recent;
    };
    std::unordered_map<std::string, Entry> entries_;  // by text, size, weight and underline
    std::list<std::string> recent_;                   // most recently drawn first
};

}  // namespace render
