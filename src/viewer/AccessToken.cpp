/*
 * Makes random hexadecimal strings from the system's entropy and compares two strings without
 * stopping at the first difference.
 */
#include "viewer/AccessToken.h"

#include <random>

namespace viewer {

std::string AccessToken::random(int bytes) {
    static const char* digits = "0123456789abcdef";
    std::random_device source;  // the system's entropy (getrandom or /dev/urandom)
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        // Each draw gives one byte, so 16 bytes make 32 digits; 0x3f becomes "3f".
        const unsigned byte = source() & 0xffu;
        out += digits[byte >> 4];
        out += digits[byte & 0xfu];
    }
    return out;
}

bool AccessToken::matches(const std::string& given, const std::string& expected) {
    // An empty expected value matches nothing, not even an empty given one.
    if (expected.empty() || given.size() != expected.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < given.size(); ++i) {
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    }
    return difference == 0;
}

}  // namespace viewer
