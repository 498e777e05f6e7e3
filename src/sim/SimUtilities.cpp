/*
 * Computes the host's text and record helpers from their arguments alone, with no state between
 * calls. Texts are handled as UTF-8 bytes, and an absent text is answered before it is read.
 */
#include "sim/SimUtilities.h"

#include "sim/RecordJson.h"

namespace sim {

using namespace opsui::host;

std::shared_ptr<const TextMap> SimUtilities::getPicString(const Text& text) {
    if (isEmpty(text)) return nullptr;
    // Parsing without exceptions: malformed text gives a discarded value, which the next line
    // turns into null.
    Json json = Json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return nullptr;
    auto map = std::make_shared<TextMap>();
    for (const auto& [key, value] : json.items()) {
        // A null entry keeps its key with an absent text; numbers, booleans, arrays and objects
        // are left out.
        if (value.is_string()) (*map)[key] = value.get<std::string>();
        else if (value.is_null()) (*map)[key] = std::nullopt;
    }
    return map;
}

int SimUtilities::getStringLenght(const Text& text) {
    if (!text) return 0;
    int units = 0;
    for (unsigned char c : *text) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        units += (c >= 0xF0) ? 2 : 1;      // outside the basic plane: a surrogate pair
    }
    return units;
}

ResponseActInfoModelPtr SimUtilities::createNewModel(const ResponseActInfoModelPtr& record) {
    return record ? record->deepCopy() : nullptr;
}

Text SimUtilities::ToDBC(const Text& text) {
    if (!text) return std::nullopt;
    std::string out;
    out.reserve(text->size() * 3);
    // Writes a three-byte UTF-8 sequence, which fits codes 0x800 to 0xFFFF. For 'A', 0x41 + 0xFEE0
    // = 0xFF21 becomes EF BC A1.
    auto put = [&out](unsigned code) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    };
    for (unsigned char c : *text) {
        if (c == ' ') put(0x3000);
        else if (c >= 0x21 && c <= 0x7E) put(c + 0xFEE0u);
        else out += static_cast<char>(c);
    }
    return out;
}

}  // namespace sim
