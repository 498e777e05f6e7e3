/*
 * Joins a picture's name to the module's resource directory and sets the result as a view's
 * background; an unset directory is passed as empty text.
 */
#include "module/activities_panel/PanelImages.h"

#include "module/Module.h"

namespace opsui {

std::string PanelImages::file(const std::string& name) const {
    return ImageBinder::imageFile(module_->panel().dir.value_or(""), name);
}

void PanelImages::background(const tk::ViewPtr& view, const std::string& name, std::optional<int> drawableId,
    int width, int height) const {
    module_->images().setBackgroundResource(view, file(name), drawableId, width, height);
}

}  // namespace opsui
