#pragma once
// The process's heap as the panel's destroy reports it: the bytes the allocator has handed out,
// in kilobytes, and the reclaim the destroy asks for. The Module owns one.

#include <functional>

namespace opsui {

class ProcessMemory {
public:
    /// Where the figure comes from; empty is the allocator's own count.
    using Measure = std::function<long()>;

    /// Kilobytes of heap in use by the whole process.
    long inUseKb() const;
    /// Replaces the allocator's count, for a host whose logs must read the same on every run
    /// (the simulator); an empty measure restores it.
    void setMeasure(Measure measure) { measure_ = std::move(measure); }
    /// Lets the memory nothing refers to go. What the module releases is freed as its last owner
    /// lets go, and the allocator hands the top of its heap back to the system as it frees, so
    /// this asks nothing more of the allocator: it costs nothing that grows with the heap.
    void reclaim() const;
    /// The name the destroy's memory lines give this measure.
    static constexpr const char* LABEL = "heap";

private:
    Measure measure_;
};

}  // namespace opsui
