#pragma once
// The one font configuration every measurer and renderer of the process shares: a private
// fontconfig that holds only Noto Sans CJK SC (regular and bold) and Noto Color Emoji, grey
// antialiasing, no hinting, hint metrics off, sizes in device pixels. UI thread only.

#include <pango/pangocairo.h>

#include <string>
#include <string_view>
#include <vector>

namespace render {

class FontSetup {
public:
    /// The family every run of text is set in.
    static constexpr const char* FAMILY = "Noto Sans CJK SC";
    /// The family emoji, flags and keycaps are drawn in.
    static constexpr const char* EMOJI_FAMILY = "Noto Color Emoji";

    /// The process-wide setup, made on first use.
    static FontSetup& instance();

    FontSetup(const FontSetup&) = delete;
    FontSetup& operator=(const FontSetup&) = delete;

    /// False when no file of the family was found; text then draws as missing-glyph boxes.
    bool fontFound() const { return !files_.empty(); }
    /// The font files the private configuration holds.
    const std::vector<std::string>& files() const { return files_; }
    /// The emoji font's file, or empty when it was not found (emoji then draw as boxes).
    const std::string& emojiFile() const { return emojiFile_; }

    /// A layout in the shared context, one paragraph, font set to `sizePx` device pixels.
    /// The caller owns it (g_object_unref).
    PangoLayout* newLayout(float sizePx, bool bold) const;
    /// Sets the UTF-8 `text` of `layout`, underlined or not, with emoji presentation sequences
    /// drawn from the emoji face. Measuring and drawing both set text through here.
    void setText(PangoLayout* layout, std::string_view text, bool underline = false) const;
    /// Font options to give any cairo context that draws glyphs.
    const cairo_font_options_t* fontOptions() const { return options_; }
    PangoContext* context() const { return context_; }
    PangoFontMap* fontMap() const { return fontMap_; }

private:
    FontSetup();
    ~FontSetup() = default;  // lives until exit; fontconfig and pango keep their own caches

    std::vector<std::string> files_;
    std::string emojiFile_;
    cairo_font_options_t* options_ = nullptr;
    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
};

}  // namespace render
