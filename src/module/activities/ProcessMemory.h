#pragma once
// The process's heap as the panel's destroy reports it: the bytes the allocator has handed out,
// in kilobytes, and a reclaim that gives free heap memory back to the system.

namespace opsui {

class ProcessMemory {
public:
    /// Kilobytes of heap in use by the whole process.
    static long inUseKb();
    /// Returns the heap's free memory to the system where the allocator can.
    static void reclaim();
    /// The name the destroy's memory lines give this measure.
    static constexpr const char* LABEL = "heap";
};

}  // namespace opsui
