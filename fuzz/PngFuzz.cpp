// PNG decoding: any bytes in an image file decode to a bitmap whose pixels fill its size, or to
// nothing, without reading out of bounds or asking for more memory than the decoder's limit.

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
    return 0;
}
