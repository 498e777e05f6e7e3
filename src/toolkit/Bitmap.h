#pragma once
// A decoded image: straight (not premultiplied) ARGB pixels, shared between drawables.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tk {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row-major, width * height, 0xAARRGGBB
    /// Where it came from, as dumps write it: "file:NAME.png", "drawable:NAME", "url:ADDRESS".
    std::string source;

    std::size_t byteCount() const { return pixels.size() * sizeof(std::uint32_t); }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace tk
