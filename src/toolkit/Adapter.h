#pragma once
// Feeds a list: how many items, a view for each, and which views may be reused for which items.
// The list calls view() for a position whenever it needs that row, with a scrapped row of the
// same view type as `convertView` (or null): rebind and return it, or return a new view. It may
// ask for the same position more than once. Observers hear notifyDataSetChanged().

#include <any>
#include <memory>

#include "toolkit/DataSetObservable.h"
#include "toolkit/View.h"

namespace tk {

class ViewGroup;

class Adapter : public DataSetObservable {
public:
    /// A view type whose rows are never recycled.
    static constexpr int IGNORE_ITEM_VIEW_TYPE = -1;

    virtual ~Adapter() = default;

    virtual int count() const = 0;
    virtual std::any item(int /*position*/) const { return {}; }
    virtual long itemId(int position) const { return position; }
    virtual ViewPtr view(int position, ViewPtr convertView, ViewGroup& parent) = 0;
    /// Types are 0 .. viewTypeCount() - 1, or IGNORE_ITEM_VIEW_TYPE.
    virtual int viewTypeCount() const { return 1; }
    virtual int itemViewType(int /*position*/) const { return 0; }
    virtual bool isEnabled(int /*position*/) const { return true; }
    virtual bool areAllItemsEnabled() const { return true; }
    /// True when itemId() stays with an item across data changes.
    virtual bool hasStableIds() const { return false; }
    bool isEmpty() const { return count() == 0; }
};

using AdapterPtr = std::shared_ptr<Adapter>;

}  // namespace tk
