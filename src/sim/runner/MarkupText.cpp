/*
 * Walks the decoded code points of a text and rebuilds it with replacements, keeping no state
 * between calls. Because both quote characters are replaced too, the result fits element content
 * and quoted attribute values alike.
 */
#include "sim/runner/MarkupText.h"

#include "toolkit/Utf8.h"

namespace sim {

std::string MarkupText::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const auto& cp : tk::utf8::decode(text)) {
        switch (cp.value) {
            case U'&':
                out += "&amp;";
                break;
            case U'<':
                out += "&lt;";
                break;
            case U'>':
                out += "&gt;";
                break;
            case U'"':
                out += "&quot;";
                break;
            case U'\'':
                out += "&#39;";
                break;
            default: {
                // Tab, line feed and carriage return are the only control characters below 0x20
                // that XML 1.0 allows, so 0x09 passes unchanged while 0x1B becomes U+FFFD.
                const bool allowedControl = cp.value == U'\t' || cp.value == U'\n' || cp.value == U'\r';
                const bool forbidden = (cp.value < 0x20 && !allowedControl) || cp.value == 0xFFFE || cp.value == 0xFFFF;
                tk::utf8::append(out, forbidden ? U'\uFFFD' : cp.value);
            }
        }
    }
    return out;
}

}  // namespace sim
