#pragma once
// UTF-8 helpers for text layout: code points with their byte and UTF-16 offsets (span ranges
// count UTF-16 code units). Only well-formed UTF-8 decodes to its code points: an overlong form,
// a surrogate, a value past U+10FFFF or a truncated sequence decodes as one U+FFFD covering the
// lead and its continuation bytes, and a byte that cannot begin a sequence as one U+FFFD of its
// own. Each U+FFFD counts one UTF-16 unit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tk::utf8 {

struct CodePoint {
    char32_t value = 0;
    std::size_t byte = 0;   // offset of its first byte
    std::size_t bytes = 0;  // its length in bytes
    int utf16 = 0;          // offset in UTF-16 code units
};

std::vector<CodePoint> decode(std::string_view text);
/// Calls `visit` with each code point that decode() would list, in its order, keeping none.
void forEach(std::string_view text, void (*visit)(void* context, const CodePoint& cp), void* context);
/// Length of the text in UTF-16 code units.
int utf16Length(std::string_view text);
/// Appends the UTF-8 form of `cp`; a surrogate or a value past U+10FFFF appends U+FFFD.
void append(std::string& out, char32_t cp);

}  // namespace tk::utf8
