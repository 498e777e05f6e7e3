#pragma once
// The store's card type to the reward screen: the card's name and its type picture, read from the
// directory the screen was built with. The context, the views and the directory must outlive it.

#include "hostapi/HostObject.h"
#include "module/prompts/RewardScreenViews.h"

namespace opsui {

class ScreenContext;

class RewardScreenBinder {
public:
    RewardScreenBinder(ScreenContext& ctx, RewardScreenViews& views, const host::Text& dir)
        : ctx_(&ctx), views_(views), dir_(dir) {}
    // Holds references into its screen: never copied with it.
    RewardScreenBinder(const RewardScreenBinder&) = delete;
    RewardScreenBinder& operator=(const RewardScreenBinder&) = delete;

    /// The card the store holds (the default type when none); nothing when the screen is not built.
    void setbankCardGetData() const;

private:
    ScreenContext* ctx_;
    RewardScreenViews& views_;  // the screen's
    const host::Text& dir_;     // the screen's, set by its first build
};

}  // namespace opsui
