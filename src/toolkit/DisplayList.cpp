#include "toolkit/DisplayList.h"

namespace tk {

// Out of line so that the variant's growth and moves are instantiated here once, not in every
// file that includes the view headers.
void DisplayList::save() { ops.emplace_back(SaveOp{}); }

void DisplayList::restore() { ops.emplace_back(RestoreOp{}); }

}  // namespace tk
