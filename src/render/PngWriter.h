#pragma once
// Writes PNG files fast, as screenshot tools do: one fixed row filter (Up) and the quickest of
// deflate's codings (runs and literals, see RunDeflater), with every pixel exact; 8-bit RGB when every pixel is opaque, RGBA otherwise. A picture of many
// rows is deflated in bands on the process's band threads at once, joined into one stream. The
// buffers are kept from one picture to the next, so one writer serves a run of screenshots.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "toolkit/Bitmap.h"

namespace render {

class PngWriter {
public:
    /// Straight-alpha pixels; false (and no exception) when the file cannot be written or the
    /// pixels do not match the size.
    bool write(const tk::Bitmap& bitmap, const std::filesystem::path& path);
    /// Rows of premultiplied ARGB words (cairo's image format), `stride` bytes apart, written as
    /// straight alpha.
    bool writePremultiplied(const unsigned char* rows, int width, int height, int stride,
        const std::filesystem::path& path);
    /// The bytes write() would put in the file; empty when the pixels do not match the size or
    /// memory runs out.
    std::string encode(const tk::Bitmap& bitmap);

private:
    bool encodeTo(std::string& out, const unsigned char* data, std::ptrdiff_t stride, int width, int height,
        bool premultiplied);
    bool encodeToFile(const unsigned char* data, std::ptrdiff_t stride, int width, int height, bool premultiplied,
        const std::filesystem::path& path);

    std::vector<unsigned char> idat_;
    std::string file_;
};

}  // namespace render
