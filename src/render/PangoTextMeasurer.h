#pragma once
// Measures text in the renderer's font (Noto Sans CJK SC through FontSetup), so the toolkit's line
// breaks match what the renderer draws. Sizes and results in device pixels; one thread only.

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "toolkit/TextMeasurer.h"

namespace render {

class PangoTextMeasurer final : public tk::TextMeasurer {
public:
    PangoTextMeasurer();
    ~PangoTextMeasurer() override;
    PangoTextMeasurer(const PangoTextMeasurer&) = delete;
    PangoTextMeasurer& operator=(const PangoTextMeasurer&) = delete;

    float advance(std::string_view text, float sizePx, bool bold) const override;
    tk::FontMetrics metrics(float sizePx) const override;

    /// False when the font is not installed (see scripts/bootstrap.sh); measures are then of
    /// missing-glyph boxes.
    static bool fontAvailable();

private:
    static float measureAdvance(const std::string& text, float sizePx, bool bold);

    struct AdvanceKey {
        std::string text;
        float sizePx;
        bool bold;
        bool operator==(const AdvanceKey&) const = default;
    };
    struct AdvanceKeyHash {
        std::size_t operator()(const AdvanceKey& k) const;
    };

    // Line breaking asks for the same prefixes again and again; measuring is the costly part.
    // Two generations: when the newer fills up it becomes the older and the oldest goes, so
    // the texts every opening of a screen measures stay, however many others came between.
    mutable std::unordered_map<AdvanceKey, float, AdvanceKeyHash> advances_;
    mutable std::unordered_map<AdvanceKey, float, AdvanceKeyHash> olderAdvances_;
    mutable std::map<float, tk::FontMetrics> metrics_;
};

}  // namespace render
