#pragma once
// The content of the lucky-bag detail dialog: a dimmed screen with the activity's picture (or
// the default picture) on a card and an OK button that dismisses the dialog `eachNoBegindialog`.
// The notice page creates the dialog and shows this content in it; the panel's destroy releases
// it. Sizes are design pixels. The context must outlive it.

#include <memory>

#include "module/lucky_bag/LuckyBagDetailBinder.h"
#include "module/lucky_bag/LuckyBagDetailViews.h"
#include "module/views/ViewBuilder.h"
#include "hostapi/ResponseActInfoModel.h"
#include "toolkit/ImageButton.h"
#include "toolkit/ImageView.h"
#include "toolkit/RelativeLayout.h"

namespace opsui {

class ScreenContext;

class LuckyBagDetailDialog {
public:
    explicit LuckyBagDetailDialog(ScreenContext& ctx);

    /// Builds the content once and gives its root; later calls give the same root. Null, and
    /// nothing built, when the context or the directory is absent.
    tk::ViewPtr activeDetialInitUI(tk::Context* context, const host::Text& dir);
    /// Loads the record's picture into the card; an absent record or address leaves it as it is.
    void seteachDetialImg(const host::ResponseActInfoModelPtr& record);
    /// Releases the content and drops the dialog; safe in every state.
    void destroyVopelActiveDetail();

    const std::shared_ptr<tk::RelativeLayout>& root() const { return views_.root; }
    const std::shared_ptr<tk::ImageView>& picture() const { return views_.picture; }
    const std::shared_ptr<tk::ImageButton>& okButton() const { return views_.okButton; }

private:
    void okTapped();

    ScreenContext* ctx_;
    ViewBuilder builder_;
    tk::Context* context_ = nullptr;
    host::Text dir_ = "";
    LuckyBagDetailViews views_;
    LuckyBagDetailBinder binder_;
};

}  // namespace opsui
