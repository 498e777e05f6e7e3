#include "hostviews/HorizontalListView.h"

namespace hostviews {

HorizontalListView::HorizontalListView(tk::Context& context) : tk::ListView(context) {
    setOrientation(Orientation::Horizontal);
}

void HorizontalListView::Initscroll() { scrollToOffset(0); }

// Shifting the list view itself would move the rows out of their own viewport without recycling
// them; scrolling a list means moving its content.
void HorizontalListView::scrollTo(float x, float /*y*/) { scrollToOffset(x); }

}  // namespace hostviews
