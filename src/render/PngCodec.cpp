#include "render/PngCodec.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "render/PngWriter.h"

namespace render {

namespace {

constexpr png_uint_32 kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;  // 256 MiB of pixels

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

tk::BitmapPtr decodePngFile(const std::filesystem::path& path) {
    // libpng's simplified API reports every decoding fault through its return value and
    // cleans up after itself, so no longjmp crosses our frames.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    try {
        FilePtr file(std::fopen(path.c_str(), "rb"));
        if (!file) return nullptr;
        if (!png_image_begin_read_from_stdio(&image, file.get())) {
            png_image_free(&image);
            return nullptr;
        }
        if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
            static_cast<std::uint64_t>(image.width) * image.height > kMaxPixels) {
            png_image_free(&image);
            return nullptr;
        }
        image.format = PNG_FORMAT_RGBA;
        std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
            png_image_free(&image);
            return nullptr;
        }

        auto bitmap = std::make_shared<tk::Bitmap>();
        bitmap->width = static_cast<int>(image.width);
        bitmap->height = static_cast<int>(image.height);
        bitmap->source = "file:" + path.filename().string();
        bitmap->pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        for (std::size_t i = 0; i < bitmap->pixels.size(); ++i) {
            const png_byte* p = &rgba[i * 4];
            bitmap->pixels[i] = (static_cast<std::uint32_t>(p[3]) << 24) |
                (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
        }
        return bitmap;
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        return nullptr;
    }
}

bool writePng(const tk::Bitmap& bitmap, const std::filesystem::path& path) {
    PngWriter writer;
    return writer.write(bitmap, path);
}

std::string encodePng(const tk::Bitmap& bitmap) {
    PngWriter writer;
    return writer.encode(bitmap);
}

}  // namespace render
