#pragma once
// The host's image decoder.

#include <string>

#include "toolkit/Bitmap.h"

namespace opsui::host {

class ImageUtil {
public:
    virtual ~ImageUtil() = default;
    /// Decodes the image file at `path` for a target of `width` x `height` design pixels (-1, -1 for
    /// full screen); null when the file is missing or unreadable, never an error.
    virtual tk::BitmapPtr safeDecodeStream(const std::string& path, int width, int height) = 0;
};

}  // namespace opsui::host
