#include "render/PngCodec.h"

#include <png.h>

#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "render/NoFollowFile.h"
#include "render/PngWriter.h"

namespace render {

namespace {

constexpr png_uint_32 kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;  // 256 MiB of pixels

}  // namespace

namespace {

std::atomic<std::size_t> alive{0};

// Takes `bytes` from the budget; false when they would pass it.
bool reserve(std::size_t bytes) {
    std::size_t now = alive.load();
    do {
        if (bytes > MAX_DECODED_BYTES - now) return false;
    } while (!alive.compare_exchange_weak(now, now + bytes));
    return true;
}

void release(std::size_t bytes) { alive -= bytes; }

// A bitmap whose pixels return to the budget when its last holder lets it go.
tk::BitmapPtr counted(std::unique_ptr<tk::Bitmap> bitmap) {
    const std::size_t bytes = bitmap->byteCount();
    return tk::BitmapPtr(bitmap.release(), [bytes](const tk::Bitmap* b) {
        delete b;
        release(bytes);
    });
}

std::uint32_t argb(const png_byte* p) {
    return (static_cast<std::uint32_t>(p[3]) << 24) | (static_cast<std::uint32_t>(p[0]) << 16) |
        (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
}

std::string tooMuch(const std::filesystem::path& path, std::uint64_t bytes) {
    return path.filename().string() + ": decoding it would take " + std::to_string(bytes) +
        " bytes, past the " + std::to_string(MAX_DECODED_BYTES >> 20) + " MiB of decoded pictures a process holds";
}

void onReadError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onReadWarning(png_structp, png_const_charp) {}

// Only plain data lives in these two frames and the ones they call: libpng leaves them by
// longjmp on a fault. The header is read and the rows set to come as 8-bit RGBA.
bool readHeader(png_structp png, png_infop info, std::FILE* file, png_uint_32* width, png_uint_32* height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_user_limits(png, kMaxSide, kMaxSide);
    png_read_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == static_cast<png_size_t>(*width) * 4;
}

// Every row is read (the file holds them in order) but only every `sample`-th row and column kept.
bool readSampledRows(png_structp png, png_uint_32 height, png_uint_32 sample, png_bytep row, std::uint32_t* out,
    png_uint_32 outWidth) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        if (y % sample != 0) continue;
        std::uint32_t* line = out + static_cast<std::size_t>(y / sample) * outWidth;
        for (png_uint_32 x = 0; x < outWidth; ++x) line[x] = argb(row + static_cast<std::size_t>(x) * sample * 4);
    }
    return true;
}

// The picture every `sample`-th pixel each way, read a row at a time: what it needs is its
// result and one row of the file, never the whole picture. Null for an interlaced file (whose
// rows come in seven passes) or a fault.
std::unique_ptr<tk::Bitmap> decodeSampled(std::FILE* file, png_uint_32 sample, png_uint_32 width, png_uint_32 height) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onReadError, onReadWarning);
    if (png == nullptr) return nullptr;
    png_infop info = png_create_info_struct(png);
    std::unique_ptr<tk::Bitmap> bitmap;
    png_uint_32 w = 0;
    png_uint_32 h = 0;
    if (info != nullptr && readHeader(png, info, file, &w, &h) && w == width && h == height) {
        const png_uint_32 outWidth = (w + sample - 1) / sample;
        const png_uint_32 outHeight = (h + sample - 1) / sample;
        std::vector<png_byte> row(static_cast<std::size_t>(w) * 4);
        bitmap = std::make_unique<tk::Bitmap>();
        bitmap->width = static_cast<int>(outWidth);
        bitmap->height = static_cast<int>(outHeight);
        bitmap->pixels.resize(static_cast<std::size_t>(outWidth) * outHeight);
        if (!readSampledRows(png, h, sample, row.data(), bitmap->pixels.data(), outWidth)) bitmap.reset();
    }
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    return bitmap;
}

}  // namespace

int sampleFor(int width, int height, int wantWidth, int wantHeight) {
    if (wantWidth <= 0 || wantHeight <= 0) return 1;
    int sample = 1;
    while (sample < (1 << 14) && width / (2 * sample) >= wantWidth && height / (2 * sample) >= wantHeight) sample *= 2;
    return sample;
}

std::size_t decodedBytesAlive() { return alive.load(); }

PngDecode decodePngFileFor(const std::filesystem::path& path, int width, int height) {
    // libpng's simplified API reports every decoding fault through its return value and
    // cleans up after itself, so no longjmp crosses our frames; it reads the header here.
    PngDecode out;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    try {
        FilePtr file(std::fopen(path.c_str(), "rb"));
        if (!file) return out;
        if (!png_image_begin_read_from_stdio(&image, file.get())) {
            png_image_free(&image);
            return out;
        }
        if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide ||
            static_cast<std::uint64_t>(image.width) * image.height > kMaxPixels) {
            png_image_free(&image);
            return out;
        }
        out.sourceWidth = static_cast<int>(image.width);
        out.sourceHeight = static_cast<int>(image.height);
        out.sample = sampleFor(out.sourceWidth, out.sourceHeight, width, height);
        if (out.sample > 1) {
            // Smaller than the file: read again from its start, a row at a time.
            png_image_free(&image);
            const auto sample = static_cast<png_uint_32>(out.sample);
            const std::uint64_t bytes = std::uint64_t{(image.width + sample - 1) / sample} *
                ((image.height + sample - 1) / sample) * 4 + std::uint64_t{image.width} * 4;
            if (!reserve(static_cast<std::size_t>(bytes))) {
                out.refused = tooMuch(path, bytes);
                return out;
            }
            std::rewind(file.get());
            std::unique_ptr<tk::Bitmap> bitmap = decodeSampled(file.get(), sample, image.width, image.height);
            if (bitmap) {
                // The row goes back; the pixels kept stay counted until the bitmap goes.
                release(static_cast<std::size_t>(bytes) - bitmap->byteCount());
                bitmap->source = "file:" + path.filename().string();
                out.bitmap = counted(std::move(bitmap));
                return out;
            }
            release(static_cast<std::size_t>(bytes));
            // An interlaced file is read whole below, within the same budget.
            out.sample = 1;
            std::rewind(file.get());
            std::memset(&image, 0, sizeof image);
            image.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_stdio(&image, file.get())) {
                png_image_free(&image);
                return out;
            }
        }
        // The file's pixels as read and as kept, both counted while they live together.
        const std::uint64_t pixels = std::uint64_t{image.width} * image.height;
        if (!reserve(static_cast<std::size_t>(pixels * 8))) {
            png_image_free(&image);
            out.refused = tooMuch(path, pixels * 8);
            return out;
        }
        struct Held {
            std::size_t bytes;
            ~Held() { release(bytes); }
        } held{static_cast<std::size_t>(pixels * 8)};
        image.format = PNG_FORMAT_RGBA;
        std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
            png_image_free(&image);
            return out;
        }

        auto bitmap = std::make_unique<tk::Bitmap>();
        bitmap->width = static_cast<int>(image.width);
        bitmap->height = static_cast<int>(image.height);
        bitmap->source = "file:" + path.filename().string();
        bitmap->pixels.resize(static_cast<std::size_t>(pixels));
        for (std::size_t i = 0; i < bitmap->pixels.size(); ++i) bitmap->pixels[i] = argb(&rgba[i * 4]);
        rgba = {};
        // The pixels as read go back; the ones kept stay counted until the bitmap goes.
        release(held.bytes - bitmap->byteCount());
        held.bytes = 0;
        out.bitmap = counted(std::move(bitmap));
        return out;
    } catch (const std::bad_alloc&) {
        png_image_free(&image);
        return out;
    }
}

tk::BitmapPtr decodePngFile(const std::filesystem::path& path) { return decodePngFileFor(path, 0, 0).bitmap; }

bool writePng(const tk::Bitmap& bitmap, const std::filesystem::path& path) {
    PngWriter writer;
    return writer.write(bitmap, path);
}

std::string encodePng(const tk::Bitmap& bitmap) {
    PngWriter writer;
    return writer.encode(bitmap);
}

}  // namespace render
