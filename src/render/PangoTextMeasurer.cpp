/*
 * Measures text by laying it out with the shared FontSetup and remembers the results. Advances
 * pass through two generations of cache, while font metrics are kept per size without a limit.
 * Both lookups first turn away sizes that are not positive or are too large, which also keeps NaN,
 * never equal to itself, from becoming a key.
 */
#include "render/PangoTextMeasurer.h"

#include "toolkit/Limits.h"

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <functional>

#include "render/FontSetup.h"

namespace render {

namespace {

// The limit of one generation, so at most twice as many advances are held.
constexpr std::size_t kMaxCachedAdvances = 8192;

// The font's clipping extents (its Windows ascent and descent) in design units per em: the
// farthest any glyph reaches, which is what "top" and "bottom" of a line mean.
struct ClipExtents {
    float top = 0;     // fraction of the em, negative
    float bottom = 0;  // fraction of the em, positive
};

// Stays at zero when the font or its metrics cannot be had; metrics() then falls back on ascent
// and descent. For example, 1000 units per em and an ascent of 1160 give a top of -1.16.
ClipExtents clipExtents(PangoFont* font) {
    ClipExtents out;
    // Borrowed from the pango font, as is the face below, so neither is released here.
    hb_font_t* shared = font ? pango_font_get_hb_font(font) : nullptr;
    if (shared == nullptr) return out;
    hb_face_t* face = hb_font_get_face(shared);
    const unsigned upem = hb_face_get_upem(face);
    if (upem == 0) return out;
    // A font of our own at the face's natural scale, so the numbers do not depend on how pango
    // scaled its copy.
    hb_font_t* unscaled = hb_font_create(face);
    hb_position_t ascent = 0;
    hb_position_t descent = 0;
    if (hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_ASCENT, &ascent) &&
        hb_ot_metrics_get_position(unscaled, HB_OT_METRICS_TAG_HORIZONTAL_CLIPPING_DESCENT, &descent)) {
        out.top = -static_cast<float>(ascent) / static_cast<float>(upem);
        out.bottom = static_cast<float>(descent) / static_cast<float>(upem);
    }
    hb_font_destroy(unscaled);
    return out;
}

}  // namespace

std::size_t PangoTextMeasurer::AdvanceKeyHash::operator()(const AdvanceKey& k) const {
    std::size_t h = std::hash<std::string>{}(k.text);
    h ^= std::hash<float>{}(k.sizePx) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h ^ (k.bold ? 0x51ed27ULL : 0);
}

PangoTextMeasurer::PangoTextMeasurer() { FontSetup::instance(); }

PangoTextMeasurer::~PangoTextMeasurer() = default;

bool PangoTextMeasurer::fontAvailable() { return FontSetup::instance().fontFound(); }

float PangoTextMeasurer::advance(std::string_view text, float sizePx, bool bold) const {
    if (text.empty() || !(sizePx > 0 && sizePx <= tk::limits::MAX_TEXT_SIZE_PX)) return 0;
    AdvanceKey key{std::string(text), sizePx, bold};
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    float width = 0;
    // A hit here is copied into the newer generation, so a text still in use outlives the next
    // turnover.
    if (auto it = olderAdvances_.find(key); it != olderAdvances_.end()) {
        width = it->second;
    } else {
        width = measureAdvance(key.text, sizePx, bold);
    }
    // Runs only after the older generation was searched, because the move discards its entries.
    // With 8192 entries held, the next new key starts an empty generation.
    if (advances_.size() >= kMaxCachedAdvances) {
        olderAdvances_ = std::move(advances_);
        // A moved-from map is valid but its contents are unspecified, hence the clear.
        advances_.clear();
    }
    advances_.emplace(std::move(key), width);
    return width;
}

float PangoTextMeasurer::measureAdvance(const std::string& text, float sizePx, bool bold) {

    PangoLayout* layout = FontSetup::instance().newLayout(sizePx, bold);
    FontSetup::instance().setText(layout, text);
    PangoRectangle logical{};
    // The logical extents, not the ink, so spaces and side bearings count towards the width. They
    // come in 1/1024 px: 20480 is 20 px.
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return static_cast<float>(logical.width) / PANGO_SCALE;
}

tk::FontMetrics PangoTextMeasurer::metrics(float sizePx) const {
    if (!(sizePx > 0 && sizePx <= tk::limits::MAX_TEXT_SIZE_PX)) return {};
    if (auto it = metrics_.find(sizePx); it != metrics_.end()) return it->second;

    const FontSetup& fonts = FontSetup::instance();
    PangoLayout* layout = fonts.newLayout(sizePx, false);
    // The description belongs to the layout, which therefore is released only after its last use.
    const PangoFontDescription* desc = pango_layout_get_font_description(layout);
    PangoFontMetrics* m = pango_context_get_metrics(fonts.context(), desc, nullptr);
    PangoFont* font = pango_font_map_load_font(fonts.fontMap(), fonts.context(), desc);

    tk::FontMetrics out;
    out.ascent = -static_cast<float>(pango_font_metrics_get_ascent(m)) / PANGO_SCALE;
    out.descent = static_cast<float>(pango_font_metrics_get_descent(m)) / PANGO_SCALE;
    const ClipExtents clip = clipExtents(font);
    // Upward distances are negative, so min takes the farther one: at 20 px, a clip top of -1.16
    // gives -23.2, which wins over an ascent of -17.6.
    out.top = std::min(out.ascent, clip.top * sizePx);
    out.bottom = std::max(out.descent, clip.bottom * sizePx);

    if (font != nullptr) g_object_unref(font);
    pango_font_metrics_unref(m);
    g_object_unref(layout);
    metrics_.emplace(sizePx, out);
    return out;
}

}  // namespace render
