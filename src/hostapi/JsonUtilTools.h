#pragma once
// Host record copying.

#include "hostapi/ResponseActInfoModel.h"

namespace opsui::host {

class JsonUtilTools {
public:
    virtual ~JsonUtilTools() = default;
    /// A deep, independent copy of an activity record; null for null.
    virtual ResponseActInfoModelPtr createNewModel(const ResponseActInfoModelPtr& record) = 0;
};

}  // namespace opsui::host
