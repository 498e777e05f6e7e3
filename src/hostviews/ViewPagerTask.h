#pragma once
// Turns a page viewer to its next page every period of virtual time on the looper, wrapping to
// page 0 after the last of setMaxSize pages; with fewer than two pages it turns nothing.
// isCancel() reads "1" while the task runs and "0" otherwise (also before the first start).
// The task does not keep the pager alive; once the pager is gone a turn does nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "hostapi/HostViews.h"
#include "toolkit/Looper.h"

namespace tk {
class ViewPager;
}

namespace hostviews {

class ViewPagerTask final : public opsui::host::ViewPagerTask {
public:
    /// Throws HostViewError when `periodMs` is not positive or `pager` is null.
    ViewPagerTask(int periodMs, const std::shared_ptr<tk::ViewPager>& pager);
    ~ViewPagerTask() override;
    ViewPagerTask(const ViewPagerTask&) = delete;
    ViewPagerTask& operator=(const ViewPagerTask&) = delete;

    void setMaxSize(int count) override { maxSize_ = count; }
    int maxSize() const override { return maxSize_; }
    /// The first turn comes one period from now; starting a running task starts its period again.
    void start() override;
    void cancel() override;
    const std::string& isCancel() const override { return isCancel_; }
    int periodMs() const override { return periodMs_; }

private:
    void schedule();
    void turn();

    int periodMs_;
    std::weak_ptr<tk::ViewPager> pager_;
    tk::Looper* looper_;
    int maxSize_ = 0;
    std::string isCancel_ = "0";
    tk::Looper::TaskId pending_ = 0;
};

}  // namespace hostviews
