#include "toolkit/LineBreaker.h"

#include <unicode/ubrk.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <mutex>

namespace tk {
namespace {

// Decodes the code point at `i` of well-formed UTF-8 and moves `i` past it.
char32_t next(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    ++i;
    for (; extra > 0 && i < s.size(); --extra, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

// The code point that ends before byte `i` (> 0) of well-formed UTF-8.
char32_t previous(std::string_view s, std::size_t i) {
    std::size_t start = i - 1;
    while (start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
    return next(s, start);
}

// The iterators are expensive to make (their rules are loaded and compiled) and cheap to clone,
// so the process makes each once and every thread clones its own: an iterator holds the text it
// walks and cannot be shared.
class Prototypes {
public:
    static Prototypes& instance() {
        static Prototypes* p = new Prototypes();  // never destroyed: threads may outlive statics
        return *p;
    }
    UBreakIterator* clone(UBreakIteratorType type) {
        const std::lock_guard lock(mutex_);
        UBreakIterator*& proto = type == UBRK_LINE ? line_ : character_;
        UErrorCode status = U_ZERO_ERROR;
        if (proto == nullptr) {
            proto = ubrk_open(type, "zh", nullptr, 0, &status);
            if (U_FAILURE(status)) proto = nullptr;
        }
        if (proto == nullptr) return nullptr;
        status = U_ZERO_ERROR;
        UBreakIterator* copy = ubrk_clone(proto, &status);
        return U_FAILURE(status) ? nullptr : copy;
    }

private:
    std::mutex mutex_;
    UBreakIterator* line_ = nullptr;
    UBreakIterator* character_ = nullptr;
};

class ThreadIterators {
public:
    ~ThreadIterators() {
        if (line_ != nullptr) ubrk_close(line_);
        if (character_ != nullptr) ubrk_close(character_);
    }
    UBreakIterator* get(UBreakIteratorType type) {
        UBreakIterator*& it = type == UBRK_LINE ? line_ : character_;
        bool& tried = type == UBRK_LINE ? lineTried_ : characterTried_;
        if (it == nullptr && !tried) {
            tried = true;
            it = Prototypes::instance().clone(type);
        }
        return it;
    }

private:
    UBreakIterator* line_ = nullptr;
    UBreakIterator* character_ = nullptr;
    bool lineTried_ = false;
    bool characterTried_ = false;
};

ThreadIterators& iterators() {
    thread_local ThreadIterators mine;
    return mine;
}

// The text handed to an iterator, in UTF-16 (its own form, quicker for it to walk than UTF-8
// through a UText), with the byte offset of every unit; kept per thread to reuse the memory.
struct Utf16Text {
    std::vector<UChar> units;
    std::vector<std::uint32_t> byteAt;  // per unit, and one for the end

    void assign(std::string_view text) {
        units.clear();
        byteAt.clear();
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t at = i;
            const char32_t cp = next(text, i);
            if (cp > 0xFFFF) {
                units.push_back(static_cast<UChar>(0xD7C0 + (cp >> 10)));
                units.push_back(static_cast<UChar>(0xDC00 | (cp & 0x3FF)));
                byteAt.push_back(static_cast<std::uint32_t>(at));
            } else {
                units.push_back(static_cast<UChar>(cp));
            }
            byteAt.push_back(static_cast<std::uint32_t>(at));
        }
        byteAt.push_back(static_cast<std::uint32_t>(text.size()));
    }
};

// Calls `at` with every boundary the iterator finds in `text` after its start, as byte offsets.
// Returns false when the platform's iterator could not be had or could not take the text.
template <typename At>
bool forEachBoundary(UBreakIteratorType type, std::string_view text, At at) {
    UBreakIterator* it = iterators().get(type);
    if (it == nullptr || text.size() > static_cast<std::size_t>(INT32_MAX / 2)) return false;
    thread_local Utf16Text u16;
    u16.assign(text);
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(it, u16.units.data(), static_cast<int32_t>(u16.units.size()), &status);
    if (U_FAILURE(status)) return false;
    for (int32_t b = ubrk_next(it); b != UBRK_DONE; b = ubrk_next(it)) {
        if (b > 0 && static_cast<std::size_t>(b) < u16.byteAt.size()) at(u16.byteAt[static_cast<std::size_t>(b)]);
    }
    // Leave the iterator holding no pointer into the buffer, which the next text reuses.
    ubrk_setText(it, nullptr, 0, &status);
    return true;
}

struct Range {
    char32_t first;
    char32_t last;
};

// Code points whose grapheme break property is Other, Control, LF, LV or LVT, in the blocks the
// game's texts use. The conformance tests check every range against the property file.
constexpr Range kStandalone[] = {
    {0x0000, 0x000C}, {0x000E, 0x02FF},    // Latin, controls but CR
    {0x0370, 0x0482},                      // Greek, Cyrillic before its combining marks
    {0x2010, 0x20CF},                      // punctuation, super- and subscripts, currency
    {0x2100, 0x2BFF},                      // letterlike symbols to miscellaneous symbols and arrows
    {0x3000, 0x3029}, {0x3030, 0x3098},    // CJK symbols and punctuation, hiragana
    {0x309B, 0x30FF}, {0x3100, 0x9FFF},    // katakana, bopomofo, compatibility jamo, ideographs
    {0xAC00, 0xD7A3},                      // Hangul syllables (a following jamo is not standalone)
    {0xFE30, 0xFE6F},                      // CJK compatibility and small forms
    {0xFF01, 0xFF9D}, {0xFFA0, 0xFFEF},    // full- and half-width forms, but the sound marks
    {0xFFFD, 0xFFFD},
    {0x1F000, 0x1F1E5}, {0x1F200, 0x1F3FA}, // game pieces, enclosed forms (before the regional
    {0x1F400, 0x1FAFF},                     // indicators), pictographs but the skin tones
    {0x20000, 0x3FFFF},                    // CJK extensions
};

bool isFullWidthDigit(char32_t c) { return c >= 0xFF10 && c <= 0xFF19; }
bool isDigit(char32_t c) { return (c >= '0' && c <= '9') || isFullWidthDigit(c); }
bool isSign(char32_t c) { return c == 0xFF0B || c == 0xFF0D; }

// The game's tailorings of the platform's rules: true where an opportunity between `before` and
// `after` is taken away.
bool tailoredAway(char32_t before, char32_t after) {
    if (after == 0x00B7) return true;
    if (isFullWidthDigit(before) && (isFullWidthDigit(after) || after == 0xFF05)) return true;
    if ((isSign(before) && isDigit(after)) || (isDigit(before) && isSign(after))) return true;
    return false;
}

}  // namespace

bool LineBreaker::isStandalone(char32_t cp) {
    if (cp < 0x0300) return cp != '\r';
    if (cp >= 0x3100 && cp <= 0x9FFF) return true;  // the ideographs most text is made of
    const auto it = std::upper_bound(std::begin(kStandalone), std::end(kStandalone), cp,
        [](char32_t c, const Range& r) { return c < r.first; });
    return it != std::begin(kStandalone) && cp <= std::prev(it)->last;
}

bool LineBreaker::findClusters(std::string_view text, std::vector<std::uint8_t>& flags) {
    flags.assign(text.size() + 1, 0);
    bool standalone = true;
    for (std::size_t i = 0; i < text.size();) {
        flags[i] = CLUSTER;
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (b == '\r') standalone = false;
            ++i;
            continue;
        }
        if (!isStandalone(next(text, i))) standalone = false;
    }
    flags[text.size()] = CLUSTER;
    if (standalone) return true;

    for (std::size_t i = 0; i < text.size(); ++i) flags[i] = 0;
    flags[0] = CLUSTER;
    const bool found = forEachBoundary(UBRK_CHARACTER, text, [&](std::size_t b) {
        if (b <= text.size()) flags[b] |= CLUSTER;
    });
    if (!found) {
        // Without the platform's iterator every code point stands alone, as it would in a
        // breaker that knows no clusters: text still lays out, only a cluster may be cut.
        for (std::size_t i = 0; i < text.size();) {
            flags[i] = CLUSTER;
            next(text, i);
        }
        return true;
    }
    return false;
}

void LineBreaker::findBreaks(std::string_view text, std::vector<std::uint8_t>& flags, std::size_t from, std::size_t to) {
    if (flags.size() != text.size() + 1) findClusters(text, flags);
    to = std::min(to, text.size());
    if (from >= to) return;
    const std::string_view range = text.substr(from, to - from);
    auto mark = [&](std::size_t b) {
        const std::size_t at = from + b;
        if (b == 0 || at > to || (flags[at] & CLUSTER) == 0) return;
        if (at < to) {
            std::size_t after = at;
            if (tailoredAway(previous(text, at), next(text, after))) return;
        }
        flags[at] |= BREAK;
    };
    if (!forEachBoundary(UBRK_LINE, range, mark)) {
        // The simplest sound rule: after spaces and mandatory breaks.
        for (std::size_t i = 0; i < range.size();) {
            const char32_t c = next(range, i);
            if (c == ' ' || isMandatoryBreak(c)) mark(i);
        }
        mark(range.size());
    }
}

}  // namespace tk
