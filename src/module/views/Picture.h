#pragma once
// A picture a screen shows: the file NAME.png of the panel's resource directory, with the
// packaged drawable of the same name as its fallback, as one value (`pictures::NAME`), so a name
// and its fallback cannot drift apart. `packagedOnly()` skips the file.

#include <optional>
#include <string_view>

#include "module/ids/ResourceIds.h"

namespace opsui {

struct Picture {
    std::string_view name;
    std::optional<int> ResourceIds::*drawable = nullptr;
    /// Only the packaged drawable, never a file of the resource directory.
    bool fileless = false;

    constexpr Picture packagedOnly() const { return {name, drawable, true}; }
};

/// One picture per drawable of the game package, named as the drawable.
namespace pictures {
#define OPSUI_PICTURE(resource) \
    inline constexpr Picture resource{#resource, &ResourceIds::resource};
OPSUI_DRAWABLE_RESOURCES(OPSUI_PICTURE)
#undef OPSUI_PICTURE
}  // namespace pictures

}  // namespace opsui
