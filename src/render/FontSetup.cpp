#include "render/FontSetup.h"

#include "toolkit/Limits.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <filesystem>

namespace render {

namespace {

// Debian's fonts-noto-cjk puts the family here; looking it up by name through the system
// configuration is only the fallback for machines that keep it elsewhere.
const char* const kDebianFontFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
};

std::vector<std::string> findFontFiles() {
    std::vector<std::string> files;
    for (const char* path : kDebianFontFiles) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) files.emplace_back(path);
    }
    if (!files.empty()) return files;

    FcConfig* system = FcInitLoadConfigAndFonts();
    if (system == nullptr) return files;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(FontSetup::FAMILY));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_WEIGHT, nullptr);
    FcFontSet* found = FcFontList(system, pattern, objects);
    if (found != nullptr) {
        for (int i = 0; i < found->nfont; ++i) {
            FcChar8* file = nullptr;
            int weight = 0;
            if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            if (FcPatternGetInteger(found->fonts[i], FC_WEIGHT, 0, &weight) != FcResultMatch) continue;
            // Only the two weights the screens use, so that extra weights installed on one
            // machine cannot change which face a bold run gets.
            if (weight != FC_WEIGHT_REGULAR && weight != FC_WEIGHT_BOLD) continue;
            std::string name(reinterpret_cast<const char*>(file));
            if (std::find(files.begin(), files.end(), name) == files.end()) files.push_back(name);
        }
        FcFontSetDestroy(found);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FcConfigDestroy(system);
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

FontSetup& FontSetup::instance() {
    static FontSetup* setup = new FontSetup();  // never destroyed: pango objects may outlive statics
    return *setup;
}

FontSetup::FontSetup() : files_(findFontFiles()) {
    // A configuration of our own, without the system's rules files: nothing on the machine
    // (user fonts, local hinting preferences) can change how text measures or draws.
    FcConfig* config = FcConfigCreate();
    for (const auto& file : files_) {
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    }

    fontMap_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(fontMap_), config);
    FcConfigDestroy(config);  // the font map holds its own reference
    pango_cairo_font_map_set_resolution(PANGO_CAIRO_FONT_MAP(fontMap_), 72.0);

    options_ = cairo_font_options_create();
    cairo_font_options_set_antialias(options_, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options_, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options_, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_subpixel_order(options_, CAIRO_SUBPIXEL_ORDER_DEFAULT);

    context_ = pango_font_map_create_context(fontMap_);
    pango_cairo_context_set_font_options(context_, options_);
    // Fractional advances: a run measures the same wherever it starts, so the toolkit's line
    // breaking and the drawn text agree to the pixel.
    pango_context_set_round_glyph_positions(context_, FALSE);
    PangoLanguage* chinese = pango_language_from_string("zh-cn");
    pango_context_set_language(context_, chinese);
}

PangoLayout* FontSetup::newLayout(float sizePx, bool bold) const {
    PangoLayout* layout = pango_layout_new(context_);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family_static(desc, FAMILY);
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // The library takes sizes as integers of 1/1024 px and asserts on a negative one: a size past
    // the largest text is held there, and anything not a positive number is 0.
    const float size = sizePx > 0 ? std::min(sizePx, tk::limits::MAX_TEXT_SIZE_PX) : 0.0f;
    pango_font_description_set_absolute_size(desc, static_cast<double>(size) * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    return layout;
}

}  // namespace render
