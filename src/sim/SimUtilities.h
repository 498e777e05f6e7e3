#pragma once
// The simulated host's text and record helpers (not recorded: they only compute).
// A goods record's picture text is a JSON object text: {"pic_url": "...", "fudai_img": "..."}.

#include "hostapi/CommonUtil.h"
#include "hostapi/JsonUtilTools.h"
#include "hostapi/ViewGradientUtils.h"

namespace sim {

class SimUtilities final : public opsui::host::ViewGradientUtils,
                           public opsui::host::JsonUtilTools,
                           public opsui::host::CommonUtil {
public:
    /// The picture entries of a JSON object text; null for an absent, empty or non-object text.
    std::shared_ptr<const opsui::host::TextMap> getPicString(const opsui::host::Text& text) override;
    /// UTF-16 code units of the text; 0 when absent.
    int getStringLenght(const opsui::host::Text& text) override;
    opsui::host::ResponseActInfoModelPtr createNewModel(const opsui::host::ResponseActInfoModelPtr& record) override;
    /// ASCII characters to their full-width forms, the blank to the ideographic space.
    opsui::host::Text ToDBC(const opsui::host::Text& text) override;
};

}  // namespace sim
