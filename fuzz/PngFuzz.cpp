// PNG decoding: any bytes in an image file decode to a bitmap whose pixels fill its size, or to
// nothing, without reading out of bounds or asking for more memory than the decoder's limit;
// whole, and reduced for a small view.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "render/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = std::filesystem::temp_directory_path() /
        ("opsui-fuzz-png-" + std::to_string(getpid()) + ".png");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const tk::BitmapPtr bitmap = render::decodePngFile(file);
    if (bitmap && bitmap->pixels.size() != static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height)) {
        std::abort();
    }
    // And as a small view wants it: a picture larger than 8 x 8 is read a row at a time and
    // reduced, and must come out as large as the reduction says.
    const render::PngDecode small = render::decodePngFileFor(file, 8, 8);
    if (small.bitmap) {
        const int w = (small.sourceWidth + small.sample - 1) / small.sample;
        const int h = (small.sourceHeight + small.sample - 1) / small.sample;
        if (small.bitmap->width != w || small.bitmap->height != h ||
            small.bitmap->pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
            std::abort();
        }
    }
    return 0;
}
