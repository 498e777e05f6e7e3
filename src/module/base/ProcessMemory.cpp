#include "module/base/ProcessMemory.h"

#include <malloc.h>

namespace opsui {

long ProcessMemory::inUseKb() const {
    if (measure_) return measure_();
    const struct mallinfo2 info = mallinfo2();
    // Small blocks and blocks mapped on their own both count as in use.
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

void ProcessMemory::reclaim() const { malloc_trim(0); }

}  // namespace opsui
