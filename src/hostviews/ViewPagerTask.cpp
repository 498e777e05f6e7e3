#include "hostviews/ViewPagerTask.h"

#include "hostviews/HostViewError.h"
#include "toolkit/Context.h"
#include "toolkit/ViewPager.h"

namespace hostviews {

ViewPagerTask::ViewPagerTask(int periodMs, const std::shared_ptr<tk::ViewPager>& pager)
    : periodMs_(periodMs), pager_(pager), looper_(pager ? &pager->context().looper() : nullptr) {
    // A period of zero would post the next turn for the same instant for ever.
    if (periodMs <= 0) throw HostViewError("ViewPagerTask: the period must be positive, got " + std::to_string(periodMs));
    if (!pager) throw HostViewError("ViewPagerTask: no page viewer");
}

ViewPagerTask::~ViewPagerTask() {
    if (pending_ != 0) looper_->cancel(pending_);
}

void ViewPagerTask::start() {
    if (pending_ != 0) looper_->cancel(pending_);
    isCancel_ = "1";
    schedule();
}

void ViewPagerTask::cancel() {
    if (pending_ != 0) looper_->cancel(pending_);
    pending_ = 0;
    isCancel_ = "0";
}

void ViewPagerTask::schedule() {
    pending_ = looper_->postDelayed([this] { turn(); }, periodMs_);
}

void ViewPagerTask::turn() {
    pending_ = 0;
    auto pager = pager_.lock();
    if (pager && maxSize_ > 1) {
        // From the page in view, so that a page the player swiped to is the one turned from.
        const int next = (pager->currentItem() + 1) % maxSize_;
        pager->setCurrentItem(next);
    }
    // The turn may have cancelled or restarted the task through a page listener.
    if (pending_ == 0 && isCancel_ == "1") schedule();
}

}  // namespace hostviews
