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
// Debian's fonts-noto-color-emoji: emoji, flags and keycaps in colour, as the phone draws them.
const char* const kDebianEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// The files of `family` the system's configuration knows, sorted; with `twoWeights` only its
// regular and bold faces.
std::vector<std::string> findSystemFiles(const char* family, bool twoWeights) {
    std::vector<std::string> files;
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (system == nullptr) return files;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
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
            if (twoWeights && weight != FC_WEIGHT_REGULAR && weight != FC_WEIGHT_BOLD) continue;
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

// The colour emoji come as bitmaps of one size (109 px), which fontconfig scales only when a rule
// says so; the private configuration has no rules but this one: a colour face is scaled to the
// size asked for, exactly, so an emoji is as high as the text beside it.
const char* const kScaleBitmapFaces = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="color" compare="eq"><bool>true</bool></test>
    <edit name="pixelsizefixupfactor" mode="assign">
      <divide><name target="pattern">pixelsize</name><name target="font">pixelsize</name></divide>
    </edit>
  </match>
  <match target="font">
    <test name="color" compare="eq"><bool>true</bool></test>
    <edit name="matrix" mode="assign">
      <times>
        <name>matrix</name>
        <matrix>
          <name>pixelsizefixupfactor</name> <double>0</double>
          <double>0</double> <name>pixelsizefixupfactor</name>
        </matrix>
      </times>
    </edit>
    <edit name="size" mode="assign"><divide><name>size</name><name>pixelsizefixupfactor</name></divide></edit>
  </match>
</fontconfig>
)";

std::vector<std::string> findFontFiles() {
    std::vector<std::string> files;
    for (const char* path : kDebianFontFiles) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) files.emplace_back(path);
    }
    if (!files.empty()) return files;
    return findSystemFiles(FontSetup::FAMILY, true);
}

std::string findEmojiFile() {
    std::error_code ec;
    if (std::filesystem::is_regular_file(kDebianEmojiFile, ec)) return kDebianEmojiFile;
    const auto found = findSystemFiles(FontSetup::EMOJI_FAMILY, false);
    return found.empty() ? std::string() : found.front();
}

}  // namespace

FontSetup& FontSetup::instance() {
    static FontSetup* setup = new FontSetup();  // never destroyed: pango objects may outlive statics
    return *setup;
}

FontSetup::FontSetup() : files_(findFontFiles()), emojiFile_(findEmojiFile()) {
    // A configuration of our own, without the system's rules files: nothing on the machine
    // (user fonts, local hinting preferences) can change how text measures or draws. The emoji
    // font is the only other face in it, so a character the CJK family lacks falls back to it
    // or to a missing-glyph box, never to a font of this machine.
    FcConfig* config = FcConfigCreate();
    for (const auto& file : files_) {
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    }
    if (!emojiFile_.empty()) {
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(emojiFile_.c_str()));
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kScaleBitmapFaces), FcTrue);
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

void FontSetup::setText(PangoLayout* layout, std::string_view text, bool underline) const {
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    PangoAttrList* attrs = pango_attr_list_new();
    if (underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    // A character asking for emoji presentation (followed by U+FE0F, perhaps with the keycap
    // mark U+20E3) is drawn from the emoji face even when the CJK face has a glyph of its own,
    // as "1", "#" or "©" do: fallback alone would draw a plain digit beside an empty keycap.
    if (!emojiFile_.empty()) {
        static constexpr std::string_view kPresentation = "\xEF\xB8\x8F";  // U+FE0F
        static constexpr std::string_view kKeycap = "\xE2\x83\xA3";        // U+20E3
        for (std::size_t at = text.find(kPresentation); at != std::string_view::npos;
             at = text.find(kPresentation, at + kPresentation.size())) {
            if (at == 0) continue;
            std::size_t start = at - 1;
            while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
            std::size_t end = at + kPresentation.size();
            if (text.substr(end, kKeycap.size()) == kKeycap) end += kKeycap.size();
            // Without fallback too: the CJK face covers U+FE0F (it has variation sequences), so
            // pango would otherwise pick it for the digit and its selector.
            for (PangoAttribute* a : {pango_attr_family_new(EMOJI_FAMILY), pango_attr_fallback_new(FALSE)}) {
                a->start_index = static_cast<guint>(start);
                a->end_index = static_cast<guint>(end);
                pango_attr_list_insert(attrs, a);
            }
        }
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
}

}  // namespace render
