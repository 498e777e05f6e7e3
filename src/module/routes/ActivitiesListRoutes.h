#pragma once
// The activities list's row operation, called by the host's list adapter by name.

#include "hostapi/ResponseActInfoModel.h"
#include "toolkit/View.h"

namespace opsui {

class ActivitiesListRoutes {
public:
    virtual ~ActivitiesListRoutes() = default;
    /// A new row when `convertView` is null, else `convertView` bound again to `item`.
    virtual tk::ViewPtr initHomeItem(tk::Context* context, int position, tk::ViewPtr convertView,
        host::ResponseActInfoModelPtr item, int selectPosition) = 0;
};

}  // namespace opsui
