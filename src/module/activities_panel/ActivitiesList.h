#pragma once
// The rows of the activities list, asked for by the host's list adapter through `initHomeItem`:
// a new row when the list has none to reuse, else the reused row filled again. Every element is
// set on every fill, so a reused row shows nothing of its former activity. Keeps the record of
// the rows it built, by position, for the panel's destroy. The context must outlive it.

#include <map>
#include <memory>
#include <optional>

#include "module/activities_panel/ActivitiesListBinder.h"
#include "module/views/ViewBuilder.h"
#include "module/routes/ActivitiesListRoutes.h"
#include "hostapi/ResponseActInfoModel.h"
#include "toolkit/View.h"

namespace opsui {

class ScreenContext;

class ActivitiesList final : public ActivitiesListRoutes {
public:
    explicit ActivitiesList(ScreenContext& ctx);

    /// Always gives a row: a fill that fails is logged at error level and the row returned as far
    /// as it was filled. Building a new row needs a context (ModuleError without one).
    tk::ViewPtr initHomeItem(tk::Context* context, int position, tk::ViewPtr convertView,
        host::ResponseActInfoModelPtr data, int selectPosition) override;

    /// The rows built so far by the position they were built for; absent before the first.
    const std::optional<std::map<int, tk::ViewPtr>>& recordedRows() const { return rows_; }
    /// Releases the recorded rows' images and children, in order of position (no-op without).
    void recycleRecordedRows();
    /// Forgets the record; the next row built starts a new one.
    void forgetRecordedRows() { rows_.reset(); }

private:
    tk::ViewPtr buildRow(tk::Context& context);
    void fillRow(tk::View& row, const host::ResponseActInfoModelPtr& record, int position, int selectPosition);

    ScreenContext* ctx_;
    ViewBuilder builder_;
    ActivitiesListBinder binder_;
    std::optional<std::map<int, tk::ViewPtr>> rows_;
};

}  // namespace opsui
