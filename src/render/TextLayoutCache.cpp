/*
 * Looks up a layout by a binary key built from size, flags and text, and shapes the text through
 * the shared font setup when the key is new. The map owns one reference to each kept layout, while
 * a separate list holds the same keys in order of use. A map entry and its list node must come and
 * go together, since the entry stores an iterator into the list.
 */
#include "render/TextLayoutCache.h"

#include <cstring>

#include "render/FontSetup.h"

namespace render {

TextLayoutCache::~TextLayoutCache() {
    for (auto& [key, entry] : entries_) g_object_unref(entry.layout);
}

PangoLayout* TextLayoutCache::layoutFor(const std::string& text, float sizePx, bool bold, bool underline) {
    const FontSetup& fonts = FontSetup::instance();
    auto fresh = [&] {
        PangoLayout* layout = fonts.newLayout(sizePx, bold);
        fonts.setText(layout, text, underline);
        return layout;
    };
    // Returned without entering the map, so the caller's reference is the sole one taken here.
    if (text.size() > MAX_TEXT_BYTES) return fresh();

    // The size's bits and the two flags, then the text: one string, so no separator is needed.
    std::string key(sizeof sizePx + 1, '\0');
    const float size = sizePx + 0.0f;  // -0 and 0 alike
    std::memcpy(key.data(), &size, sizeof size);
    key[sizeof size] = static_cast<char>((bold ? 1 : 0) | (underline ? 2 : 0));
    key += text;

    auto it = entries_.find(key);
    if (it != entries_.end()) {
        // Splicing moves the node without copying the key, and the stored iterator stays valid.
        recent_.splice(recent_.begin(), recent_, it->second.recent);
        return PANGO_LAYOUT(g_object_ref(it->second.layout));
    }
    if (entries_.size() >= MAX_LAYOUTS) {
        auto oldest = entries_.find(recent_.back());
        // Drops the cache's reference alone; a caller still holding the layout keeps it alive.
        g_object_unref(oldest->second.layout);
        entries_.erase(oldest);
        recent_.pop_back();
    }
    PangoLayout* layout = fresh();
    recent_.push_front(key);
    entries_.emplace(std::move(key), Entry{layout, recent_.begin()});
    return PANGO_LAYOUT(g_object_ref(layout));
}

}  // namespace render
