#include "toolkit/Utf8.h"

#include <iterator>

#include <utf8.h>

namespace tk::utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

/// A byte that can begin a sequence: ASCII or the lead of a 2- to 4-byte form (0xC0..0xF7; some
/// of those only ever begin overlong or out-of-range forms, which are invalid as a whole).
bool canLead(unsigned char c) { return c < 0x80 || (c >= 0xC0 && c < 0xF8); }

/// The bytes one U+FFFD stands for at an invalid sequence: a byte that cannot begin a sequence
/// alone; otherwise the lead with every continuation byte after it (an overlong form, a
/// surrogate, a value past U+10FFFF or a truncated sequence is one mark, not one per byte).
std::size_t invalidLength(std::string_view text, std::size_t at) {
    if (!canLead(static_cast<unsigned char>(text[at]))) return 1;
    std::size_t length = 1;
    while (at + length < text.size() && isContinuation(static_cast<unsigned char>(text[at + length]))) ++length;
    return length;
}

int utf16Units(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }

}  // namespace

namespace {

// Hands each code point to `visit`, in order: decode() keeps them, forEach() does not.
template <class Visit>
void decodeEach(std::string_view text, Visit&& visit) {
    int utf16 = 0;
    const auto begin = text.begin();
    auto it = begin;
    while (it != text.end()) {
        // The library finds where the well-formed run ends; inside it decoding cannot fail.
        const auto bad = ::utf8::find_invalid(it, text.end());
        while (it != bad) {
            const auto start = static_cast<std::size_t>(it - begin);
            const auto value = static_cast<char32_t>(::utf8::unchecked::next(it));
            visit(CodePoint{value, start, static_cast<std::size_t>(it - begin) - start, utf16});
            utf16 += utf16Units(value);
        }
        if (it == text.end()) break;
        const auto start = static_cast<std::size_t>(it - begin);
        const std::size_t length = invalidLength(text, start);
        visit(CodePoint{REPLACEMENT, start, length, utf16});
        utf16 += utf16Units(REPLACEMENT);
        it += static_cast<std::ptrdiff_t>(length);
    }
}

}  // namespace

std::vector<CodePoint> decode(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    decodeEach(text, [&out](const CodePoint& cp) { out.push_back(cp); });
    return out;
}

void forEach(std::string_view text, void (*visit)(void* context, const CodePoint& cp), void* context) {
    decodeEach(text, [&](const CodePoint& cp) { visit(context, cp); });
}

int utf16Length(std::string_view text) {
    // Counted as decode() reads, without keeping the code points.
    int utf16 = 0;
    auto it = text.begin();
    while (it != text.end()) {
        const auto bad = ::utf8::find_invalid(it, text.end());
        while (it != bad) utf16 += utf16Units(static_cast<char32_t>(::utf8::unchecked::next(it)));
        if (it == text.end()) break;
        utf16 += utf16Units(REPLACEMENT);
        it += static_cast<std::ptrdiff_t>(invalidLength(text, static_cast<std::size_t>(it - text.begin())));
    }
    return utf16;
}

void append(std::string& out, char32_t cp) {
    const bool valid = cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
    ::utf8::unchecked::append(static_cast<std::uint32_t>(valid ? cp : REPLACEMENT), std::back_inserter(out));
}

}  // namespace tk::utf8
