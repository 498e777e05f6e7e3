// GCC 12 takes the counting operator new below for a mismatch with its free(); it is not one.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

#include "support/HeapCounter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> allocationCount{0};

}  // namespace

// Replaced for the whole program (this file is linked as an object, never from an archive), so
// a figure counts the allocations of every library the screen calls.
void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

long HeapCounter::allocations() { return allocationCount.load(std::memory_order_relaxed); }

std::size_t HeapCounter::bytesInUse() {
    // uordblks alone leaves out what glibc serves by mmap (blocks past its threshold, such as a
    // large vector of records), which is where a screen that copies the host's lists grows.
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

}  // namespace bench
