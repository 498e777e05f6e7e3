#pragma once
// Showing and hiding a screen's views.

#include "toolkit/View.h"

namespace opsui {

/// Visible or gone; a null view is ignored.
void showView(const tk::ViewPtr& view, bool shown);

}  // namespace opsui
