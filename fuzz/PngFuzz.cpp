// PNG decoding: any bytes in an image file decode to a bitmap whose pixels fill its size, or to
// nothing, without reading out of bounds or asking for more memory than the decoder's limit;
// whole, and reduced for a small view. And the screenshot writer's own deflater: the same bytes,
// as rows to write, deflate whole and in two joined parts to a stream that inflates to them.

#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "render/PngCodec.h"
#include "render/RunDeflater.h"

namespace {

// Inflates a raw deflate stream that must hold exactly `expected`; aborts on anything else.
void inflateExactly(const std::vector<unsigned char>& stream, const std::uint8_t* expected, std::size_t size) {
    std::vector<unsigned char> out(size + 1);
    z_stream s{};
    if (inflateInit2(&s, -15) != Z_OK) std::abort();
    s.next_in = const_cast<unsigned char*>(stream.data());
    s.avail_in = static_cast<uInt>(stream.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&s, Z_FINISH);
    const std::size_t produced = out.size() - s.avail_out;
    const bool whole = status == Z_STREAM_END && s.avail_in == 0;
    inflateEnd(&s);
    if (!whole || produced != size || !std::equal(expected, expected + size, out.begin())) std::abort();
}

void checkDeflater(const std::uint8_t* data, std::size_t size) {
    static render::RunDeflater deflater;
    std::vector<unsigned char> stream;
    deflater.deflate(data, size, true, stream);
    inflateExactly(stream, data, size);
    // Two bands of one picture: the first ends on a byte boundary and the second follows it.
    stream.clear();
    const std::size_t half = size / 2;
    deflater.deflate(data, half, false, stream);
    deflater.deflate(data + half, size - half, true, stream);
    inflateExactly(stream, data, size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkDeflater(data, size);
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
