#pragma once
// The process's heap as the panel's destroy reports it: the bytes the allocator has handed out,
// in kilobytes, and a reclaim that gives free heap memory back to the system.

namespace opsui {

class ProcessMemory {
public:
    /// Where the figure comes from; null is the allocator's own count.
    using Measure = long (*)();

    /// Kilobytes of heap in use by the whole process.
    static long inUseKb();
    /// Replaces the allocator's count, for a host whose logs must read the same on every run
    /// (the simulator); null restores it. User-interface thread only.
    static void setMeasure(Measure measure);
    /// Returns the heap's free memory to the system where the allocator can.
    static void reclaim();
    /// The name the destroy's memory lines give this measure.
    static constexpr const char* LABEL = "heap";
};

}  // namespace opsui
