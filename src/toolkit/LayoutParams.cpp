/*
 * Formats layout params for logs: sizes and margins only, without kind, gravity, weight or rules.
 */
#include "toolkit/LayoutParams.h"

#include <cstdio>

namespace tk {
namespace {

std::string sizeText(float v) {
    // The two special sizes are matched exactly before a value is printed as pixels.
    if (v == MATCH_PARENT) return "MATCH_PARENT";
    if (v == WRAP_CONTENT) return "WRAP_CONTENT";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

}  // namespace

std::string LayoutParams::describe() const {
    char buf[96];
    // snprintf cuts a text too long for the buffer instead of overrunning it.
    std::snprintf(buf, sizeof buf, " margins=%.2f,%.2f,%.2f,%.2f", static_cast<double>(margins.left),
        static_cast<double>(margins.top), static_cast<double>(margins.right),
        static_cast<double>(margins.bottom));
    return "LayoutParams{" + sizeText(width) + "x" + sizeText(height) + buf + "}";
}

}  // namespace tk
