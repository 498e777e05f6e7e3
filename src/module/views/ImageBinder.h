#pragma once
// Binding images to views, with the file in the resource directory first and the packaged
// drawable as fallback, and releasing views' backgrounds on destroy. Sizes are design pixels
// (the decode size handed to the host's decoder). The views stay the caller's.

#include <optional>
#include <string>

#include "hostapi/ImageUtil.h"
#include "module/logging/Log.h"
#include "toolkit/View.h"

namespace opsui {

/// The has-children flag of the release operations: only 1 detaches a container's children.
inline constexpr int hasChild = 1;
inline constexpr int noChild = 0;

class ImageBinder {
public:
    /// Both must outlive the binder.
    ImageBinder(host::ImageUtil& images, const Log& log) : images_(&images), log_(&log) {}

    /// "DIR/NAME.png", the file an image of that name is read from.
    static std::string imageFile(const std::string& resourceDir, const std::string& name);

    /// The decoded file as the view's background (a bitmap drawable), else the packaged drawable
    /// `drawableId` when present, else the view keeps its background. Throws for a null view.
    void setBackgroundResource(const tk::ViewPtr& view, const std::string& filePath, std::optional<int> drawableId,
        int width, int height) const;
    /// The same for an image view's image content. Throws when the view is null or no image view.
    void setImageResource(const tk::ViewPtr& imageView, const std::string& filePath, std::optional<int> drawableId,
        int width, int height) const;

    /// Removes the view's background of any kind; with `hasChild` also detaches a container's
    /// children. A null view is ignored.
    void clearLayoutNinePatch(const tk::ViewPtr& view, std::optional<int> flag) const;
    /// Removes the background only when it is a plain bitmap; the children as above.
    void clearBitmap(const tk::ViewPtr& view, std::optional<int> flag) const;

private:
    void detachChildren(tk::View& view, std::optional<int> flag) const;
    void recycleLine(const std::string& label, const std::string& text) const;

    host::ImageUtil* images_;
    const Log* log_;
};

}  // namespace opsui
