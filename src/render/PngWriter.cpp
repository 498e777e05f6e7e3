#include "render/PngWriter.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>

#include "render/NoFollowFile.h"

namespace render {

namespace {

constexpr std::size_t FILE_BUFFER_BYTES = 256 * 1024;
constexpr int MAX_WIDTH = 1 << 20;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Pixels as 32-bit ARGB words, row by row.
struct Rows {
    const unsigned char* data;
    std::ptrdiff_t stride;
    int width;
    int height;
    bool premultiplied;

    const std::uint32_t* row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    }
};

// Straight alpha from premultiplied, rounded as the renderer's bitmaps are.
std::uint32_t straight(std::uint32_t c) {
    const std::uint32_t a = c >> 24;
    if (a == 255) return c;
    if (a == 0) return 0;
    auto unmul = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
    return (a << 24) | (unmul((c >> 16) & 0xFF) << 16) | (unmul((c >> 8) & 0xFF) << 8) | unmul(c & 0xFF);
}

bool opaque(const Rows& rows) {
    for (int y = 0; y < rows.height; ++y) {
        const std::uint32_t* p = rows.row(y);
        std::uint32_t all = 0xFF000000u;
        for (int x = 0; x < rows.width; ++x) all &= p[x];
        if ((all >> 24) != 0xFF) return false;
    }
    return true;
}

void convertRow(const Rows& rows, int y, bool rgb, unsigned char* out) {
    const std::uint32_t* p = rows.row(y);
    for (int x = 0; x < rows.width; ++x) {
        const std::uint32_t c = rows.premultiplied ? straight(p[x]) : p[x];
        *out++ = static_cast<unsigned char>(c >> 16);
        *out++ = static_cast<unsigned char>(c >> 8);
        *out++ = static_cast<unsigned char>(c);
        if (!rgb) *out++ = static_cast<unsigned char>(c >> 24);
    }
}

}  // namespace

// Where the bytes go: a file, or else a text in memory.
struct PngWriter::Sink {
    std::FILE* file = nullptr;
    std::string* text = nullptr;
};

namespace {

// libpng reports a fault by calling these; the error handler leaves through the jump buffer.
void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}
void writeBytes(png_structp png, png_bytep data, std::size_t length) {
    auto* sink = static_cast<PngWriter::Sink*>(png_get_io_ptr(png));
    bool written = false;
    if (sink->file) {
        written = std::fwrite(data, 1, length, sink->file) == length;
    } else {
        try {
            sink->text->append(reinterpret_cast<const char*>(data), length);
            written = true;
        } catch (const std::bad_alloc&) {
        }
    }
    // Outside the handler: libpng leaves this frame by longjmp.
    if (!written) png_error(png, "write failed");
}
void flushNothing(png_structp) {}

// Only plain data lives in this frame and the ones it calls, since libpng leaves by longjmp.
bool encodeRows(png_structp png, png_infop info, const Rows* rows, bool rgb, unsigned char* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows->width), static_cast<png_uint_32>(rows->height), 8,
        rgb ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, PngWriter::COMPRESSION_LEVEL);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    for (int y = 0; y < rows->height; ++y) {
        convertRow(*rows, y, rgb, row);
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

bool PngWriter::encodeTo(Sink& sink, const unsigned char* data, std::ptrdiff_t stride, int width, int height,
    bool premultiplied) {
    if (width <= 0 || height <= 0 || width > MAX_WIDTH) return false;
    const Rows rows{data, stride, width, height, premultiplied};
    const bool rgb = opaque(rows);
    try {
        row_.resize(static_cast<std::size_t>(rows.width) * 4);
    } catch (const std::bad_alloc&) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    png_set_write_fn(png, &sink, writeBytes, flushNothing);
    const bool ok = encodeRows(png, info, &rows, rgb, row_.data());
    png_destroy_write_struct(&png, &info);
    return ok;
}

bool PngWriter::encodeToFile(const unsigned char* data, std::ptrdiff_t stride, int width, int height,
    bool premultiplied, const std::filesystem::path& path) {
    if (width <= 0 || height <= 0 || width > MAX_WIDTH) return false;
    // A symbolic link at the name is refused, never written through.
    std::unique_ptr<std::FILE, FileCloser> file(openForWriting(path));
    if (!file) return false;
    std::setvbuf(file.get(), nullptr, _IOFBF, FILE_BUFFER_BYTES);
    Sink sink{file.get(), nullptr};
    const bool ok = encodeTo(sink, data, stride, width, height, premultiplied);
    return std::fclose(file.release()) == 0 && ok;
}

bool PngWriter::write(const tk::Bitmap& bitmap, const std::filesystem::path& path) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height)) {
        return false;
    }
    return encodeToFile(reinterpret_cast<const unsigned char*>(bitmap.pixels.data()),
        static_cast<std::ptrdiff_t>(bitmap.width) * 4, bitmap.width, bitmap.height, false, path);
}

std::string PngWriter::encode(const tk::Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height)) {
        return {};
    }
    std::string text;
    Sink sink{nullptr, &text};
    if (!encodeTo(sink, reinterpret_cast<const unsigned char*>(bitmap.pixels.data()),
            static_cast<std::ptrdiff_t>(bitmap.width) * 4, bitmap.width, bitmap.height, false)) {
        return {};
    }
    return text;
}

bool PngWriter::writePremultiplied(const unsigned char* data, int width, int height, int stride,
    const std::filesystem::path& path) {
    if (data == nullptr || width <= 0 || height <= 0 || stride < width * 4) return false;
    return encodeToFile(data, stride, width, height, true, path);
}

}  // namespace render
