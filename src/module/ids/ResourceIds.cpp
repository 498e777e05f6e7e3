/*
 * Turns resource names into numeric identifiers, one getIdentifier call per field, all for the
 * same context's package.
 */
#include "module/ids/ResourceIds.h"

#include "toolkit/Context.h"
#include "toolkit/Resources.h"

namespace opsui {

void ResourceIds::load(const tk::Context& context) {
    const tk::Resources& resources = context.resources();
    const std::string& package = context.packageName();
    auto lookUp = [&](const char* name, const char* kind) { return resources.getIdentifier(name, kind, package); };

// The member's own spelling is the name looked up, so renaming a member changes which drawable is
// found.
#define OPSUI_RESOURCE_LOOKUP(name) name = lookUp(#name, "drawable");
    OPSUI_DRAWABLE_RESOURCES(OPSUI_RESOURCE_LOOKUP)
#undef OPSUI_RESOURCE_LOOKUP

    fudai_animation = lookUp("fudai_animation", "anim");
    draw_dialog = lookUp("drawDialog", "style");
    tamvu_translucent = lookUp("drawDialog", "style");
}

}  // namespace opsui
