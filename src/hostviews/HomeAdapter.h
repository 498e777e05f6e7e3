#pragma once
// The list adapter of the module's lists: every row is asked of one module function, by name,
// with (context, position, reused view or absent, list element, selected index). The data is a
// list Value whose elements are handed over as they are: a record for a list of records (the
// activity and goods lists, the card tabs), a list for a list of lists (the reward columns, each a
// list of one or two flow records). The context may be null while the adapter has no data.
// User-interface thread only; `functions` must outlive the adapter.

#include <string>

#include "hostapi/NamedFunctions.h"
#include "hostapi/Value.h"
#include "hostapi/HostViews.h"

namespace tk {
class Context;
}

namespace hostviews {

class HomeAdapter final : public opsui::host::HomeAdapter {
public:
    HomeAdapter(tk::Context* context, std::string functionName, opsui::host::NamedFunctions& functions);

    /// Replaces the items with a list Value (absent means none) and redraws the list; throws
    /// HostValueError for any other kind.
    void setData(opsui::host::Value list) override;
    /// A host list of records: each element is the record (absent entries stay absent).
    using opsui::host::HomeAdapter::setData;
    const opsui::host::Value& data() const override { return data_; }

    /// Stores the selected index (-1 for none) and binds every shown item again.
    void setSelectPosition(int position) override;
    int selectPosition() const override { return selectPosition_; }

    tk::Context* context() const { return context_; }
    const std::string& functionName() const { return functionName_; }

    int count() const override;
    /// The element at `position` as an opsui::host::Value.
    std::any item(int position) const override;
    /// Asks the module function for the row; throws when the call fails or gives no view.
    tk::ViewPtr view(int position, tk::ViewPtr convertView, tk::ViewGroup& parent) override;

private:
    tk::Context* context_;
    std::string functionName_;
    opsui::host::NamedFunctions* functions_;
    opsui::host::Value data_;
    int selectPosition_ = -1;
};

}  // namespace hostviews
