#pragma once
// A count-up server clock on the looper's virtual time: it reads the start value until start(),
// then moves on by one step for each whole step of virtual time; cancel() stops it where it is and
// a later start() counts on from there. Times in milliseconds; getNowTime() in whole seconds.
// The looper must outlive the timer.

#include <cstdint>

#include "hostapi/HostViews.h"
#include "toolkit/Looper.h"

namespace hostviews {

class myTimerUpTimer final : public opsui::host::myTimerUpTimer {
public:
    /// A step of 0 or less counts every millisecond.
    myTimerUpTimer(std::int64_t startMillis, std::int64_t stepMillis, tk::Looper& looper);

    void start() override;
    void cancel() override;
    bool isRunning() const override { return running_; }
    /// The server time in milliseconds.
    std::int64_t nowMillis() const override;
    /// The server time in seconds (rounded down).
    std::int64_t getNowTime() const override;

private:
    std::int64_t baseMillis_;
    std::int64_t stepMillis_;
    tk::Looper* looper_;
    bool running_ = false;
    std::int64_t startedAt_ = 0;
};

}  // namespace hostviews
