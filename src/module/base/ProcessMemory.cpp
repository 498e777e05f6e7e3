#include "module/base/ProcessMemory.h"

#include <malloc.h>

namespace opsui {

long ProcessMemory::inUseKb() const {
    if (measure_) return measure_();
    const struct mallinfo2 info = mallinfo2();
    // Small blocks and blocks mapped on their own both count as in use.
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

// Not malloc_trim: it walks every free block of every arena of the process and gives back the
// pages inside them one call at a time, which costs with all the process holds (the host's data
// above all), not with what the destroy released; the pages stay the allocator's to reuse.
void ProcessMemory::reclaim() const {}

}  // namespace opsui
