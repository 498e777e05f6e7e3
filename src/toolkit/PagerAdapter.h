#pragma once
// Feeds a ViewPager. instantiateItem makes page `position`, adds its view to the container and
// returns a key for it; destroyItem removes it; isViewFromObject tells which view a key stands
// for. After notifyDataSetChanged the pager asks itemPosition(key) for each page it holds.

#include <any>

#include "toolkit/DataSetObservable.h"
#include "toolkit/View.h"

namespace tk {

class ViewGroup;

class PagerAdapter : public DataSetObservable {
public:
    /// itemPosition answers: the page stays where it is, or is gone.
    static constexpr int POSITION_UNCHANGED = -1;
    static constexpr int POSITION_NONE = -2;

    virtual ~PagerAdapter() = default;

    virtual int count() const = 0;
    virtual std::any instantiateItem(ViewGroup& container, int position) = 0;
    virtual void destroyItem(ViewGroup& container, int position, const std::any& key) = 0;
    virtual bool isViewFromObject(const View& view, const std::any& key) const = 0;
    /// The key's new position, POSITION_UNCHANGED or POSITION_NONE.
    virtual int itemPosition(const std::any& /*key*/) const { return POSITION_UNCHANGED; }
    /// The page's width as a fraction of the pager's content width.
    virtual float pageWidth(int /*position*/) const { return 1.0f; }
    /// Around each round of instantiate/destroy calls.
    virtual void startUpdate(ViewGroup& /*container*/) {}
    virtual void finishUpdate(ViewGroup& /*container*/) {}
};

using PagerAdapterPtr = std::shared_ptr<PagerAdapter>;

}  // namespace tk
