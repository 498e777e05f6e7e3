/*
 * Feeds a pager from a fixed list of views, using the raw view pointer as each page's key. The
 * adapter's own shared pointers keep those keys valid while pages come and go.
 */
#include "hostviews/VTPageAdapter.h"

#include "hostviews/HostViewError.h"
#include "toolkit/ViewGroup.h"

namespace hostviews {

VTPageAdapter::VTPageAdapter(std::vector<tk::ViewPtr> views) : views_(std::move(views)) {}

std::any VTPageAdapter::instantiateItem(tk::ViewGroup& container, int position) {
    if (position < 0 || position >= count() || !views_[static_cast<std::size_t>(position)]) {
        throw HostViewError("VTPageAdapter: no page view at position " + std::to_string(position));
    }
    const tk::ViewPtr& page = views_[static_cast<std::size_t>(position)];
    // A page still held by a pager this adapter was set on before moves to the new one.
    if (page->parent() != nullptr) page->parent()->removeView(page.get());
    container.addView(page);
    return static_cast<tk::View*>(page.get());
}

// The parent check leaves alone a page that has since moved to another pager. A key of another
// type throws std::bad_any_cast here.
void VTPageAdapter::destroyItem(tk::ViewGroup& container, int /*position*/, const std::any& key) {
    auto* page = std::any_cast<tk::View*>(key);
    if (page != nullptr && page->parent() == &container) container.removeView(page);
}

bool VTPageAdapter::isViewFromObject(const tk::View& view, const std::any& key) const {
    // The pointer form of any_cast gives null for a key of another type, so the answer is false
    // instead of a throw.
    const auto* page = std::any_cast<tk::View*>(&key);
    return page != nullptr && *page == &view;
}

}  // namespace hostviews
