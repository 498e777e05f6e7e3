#pragma once
// The process's heap as the panel's destroy reports it: the bytes the allocator has handed out,
// in kilobytes, and a reclaim that gives free heap memory back to the system. The Module owns one.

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
    /// Returns the heap's free memory to the system where the allocator can.
    void reclaim() const;
    /// The name the destroy's memory lines give this measure.
    static constexpr const char* LABEL = "heap";

private:
    Measure measure_;
};

}  // namespace opsui
