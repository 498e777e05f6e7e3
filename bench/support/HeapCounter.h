#pragma once
// What a benchmark's process asks of the heap: every operator new of the program is counted, and
// the bytes in use are the whole of glibc's heap (its arenas and the blocks it serves by mmap).

#include <cstddef>

namespace bench {

class HeapCounter {
public:
    /// Calls of operator new so far.
    static long allocations();
    /// Bytes handed out by malloc and not yet freed, mmapped blocks included.
    static std::size_t bytesInUse();
};

}  // namespace bench
