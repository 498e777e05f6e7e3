#include "module/activities/ProcessMemory.h"

#include <malloc.h>

namespace opsui {

namespace {
ProcessMemory::Measure measure_ = nullptr;
}  // namespace

void ProcessMemory::setMeasure(Measure measure) { measure_ = measure; }

long ProcessMemory::inUseKb() {
    if (measure_ != nullptr) return measure_();
    const struct mallinfo2 info = mallinfo2();
    // Small blocks and blocks mapped on their own both count as in use.
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

void ProcessMemory::reclaim() { malloc_trim(0); }

}  // namespace opsui
