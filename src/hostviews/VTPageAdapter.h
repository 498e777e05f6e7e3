#pragma once
// A page adapter that shows each view of a list as one page, in list order. The adapter holds
// the views; a page is added to the pager when the pager keeps it and removed when it lets it go.

#include <vector>

#include "hostapi/HostViews.h"

namespace hostviews {

class VTPageAdapter final : public opsui::host::VTPageAdapter {
public:
    explicit VTPageAdapter(std::vector<tk::ViewPtr> views);

    const std::vector<tk::ViewPtr>& views() const override { return views_; }

    int count() const override { return static_cast<int>(views_.size()); }
    /// Adds the view at `position` to the pager; its key is the view.
    std::any instantiateItem(tk::ViewGroup& container, int position) override;
    void destroyItem(tk::ViewGroup& container, int position, const std::any& key) override;
    bool isViewFromObject(const tk::View& view, const std::any& key) const override;

private:
    std::vector<tk::ViewPtr> views_;
};

}  // namespace hostviews
