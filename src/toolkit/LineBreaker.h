#pragma once
// Where a text's grapheme clusters start and where a line may break, by the platform's own
// breakers (ICU's character and line iterators, Chinese locale) with the game's tailorings; one
// pair of iterators per thread, cloned from a process-wide prototype. Input is well-formed UTF-8.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tk {

class LineBreaker {
public:
    /// Flags of a byte offset.
    static constexpr std::uint8_t CLUSTER = 1;  // a grapheme cluster starts here (and the text's end)
    static constexpr std::uint8_t BREAK = 2;    // a line may end before this byte

    /// Sets CLUSTER in `flags` (one entry per byte of `text` plus one for its end, resized and
    /// cleared here) at every cluster start. Text made only of code points that are clusters of
    /// their own (see isStandalone) is not iterated: each code point is a cluster, and the
    /// answer is true. False when some cluster may hold more than one code point.
    static bool findClusters(std::string_view text, std::vector<std::uint8_t>& flags);

    /// Adds BREAK to `flags` (as findClusters left them) at every line break opportunity of the
    /// bytes [from, to) of `text` that is also a cluster start, `to` included, `from` never; the
    /// range is broken as a text of its own. Tailorings on top of
    /// the platform's rules, all of them removing opportunities:
    /// - no line starts with a middle dot "·";
    /// - full-width digits stay together, and with a following "％";
    /// - "＋" and "－" stay with a digit (half- or full-width) on either side.
    static void findBreaks(std::string_view text, std::vector<std::uint8_t>& flags, std::size_t from, std::size_t to);
    static void findBreaks(std::string_view text, std::vector<std::uint8_t>& flags) {
        findBreaks(text, flags, 0, text.size());
    }

    /// True when `cp` is a grapheme cluster on its own whatever stands beside it: not CR, not a
    /// mark, joiner, prepended character, regional indicator or conjoining jamo.
    static bool isStandalone(char32_t cp);

    /// The mandatory breaks that end a line: LF, VT, FF, CR (with a following LF), NEL, LS, PS.
    static bool isMandatoryBreak(char32_t cp) {
        return (cp >= 0x0A && cp <= 0x0D) || cp == 0x85 || cp == 0x2028 || cp == 0x2029;
    }
};

}  // namespace tk
