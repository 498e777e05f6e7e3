/*
 * Shows or hides one view; a hidden one gives up its place.
 */
#include "module/views/ViewVisibility.h"

namespace opsui {

void showView(const tk::ViewPtr& view, bool shown) {
    if (view) view->setVisibility(shown ? tk::Visibility::Visible : tk::Visibility::Gone);
}

}  // namespace opsui
