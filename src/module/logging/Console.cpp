/*
 * Hands each line to the installed sink, or else writes it to stdout and flushes at once.
 */
#include "module/logging/Console.h"

#include <cstdio>

namespace opsui {

void Console::print(const std::string& line) const {
    if (sink_) {
        sink_(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace opsui
