#include "render/PngWriter.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "render/BandPool.h"
#include "render/NoFollowFile.h"
#include "render/RunDeflater.h"

namespace render {

namespace {

constexpr int MAX_WIDTH = 1 << 20;
// A band is deflated as one piece of work; bands of fewer rows than this cost more in their
// fresh windows than they gain in balance between threads.
constexpr int MIN_STRIP_ROWS = 24;
constexpr unsigned MAX_STRIPS = 48;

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

// How many bands a picture is deflated (and scanned) in. They depend on the picture alone, never
// on the machine's cores, so that the same picture is the same bytes everywhere (a golden file is
// compared byte for byte first); the pool's threads take them as they come free.
unsigned bandCount(int height) {
    const unsigned byRows = static_cast<unsigned>(std::max(1, height / MIN_STRIP_ROWS));
    return std::min(byRows, MAX_STRIPS);
}

int bandStart(int height, unsigned band, unsigned count) {
    return static_cast<int>(static_cast<long long>(height) * band / count);
}

// Bytes past a filtered row that a vector store may write over (the buffers have them to spare).
constexpr std::size_t ROW_SLACK = 16;

// The filtered bytes of a row of opaque pixels as RGB, or of straight-alpha pixels as RGBA: the
// row less the row above, byte by byte (Up), or the row itself when there is none above. True
// when every pixel of the row is opaque (as RGB must be).
bool filterPlainScalar(const std::uint32_t* p, const std::uint32_t* above, int width, bool rgb, unsigned char* out) {
    const int channels = rgb ? 3 : 4;
    std::uint32_t all = 0xFF000000u;
    for (int x = 0; x < width; ++x) {
        const std::uint32_t c = p[x];
        all &= c;
        const std::uint32_t b = above ? above[x] : 0;
        out[0] = static_cast<unsigned char>((c >> 16) - (b >> 16));
        out[1] = static_cast<unsigned char>((c >> 8) - (b >> 8));
        out[2] = static_cast<unsigned char>(c - b);
        if (!rgb) out[3] = static_cast<unsigned char>((c >> 24) - (b >> 24));
        out += channels;
    }
    return all == 0xFF000000u;
}

#if defined(__x86_64__) || defined(__i386__)
// Four pixels at a time: one byte shuffle puts BGRA words in file order, one subtraction filters
// them. Each store writes a whole vector, part of it overwritten by the next (or in the slack).
__attribute__((target("ssse3"))) bool filterPlainSsse3(const std::uint32_t* p, const std::uint32_t* above, int width,
    bool rgb, unsigned char* out) {
    const __m128i order = rgb ? _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1)
                              : _mm_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    const std::ptrdiff_t step = rgb ? 12 : 16;
    __m128i all = _mm_set1_epi32(-1);
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        all = _mm_and_si128(all, pixels);
        __m128i v = _mm_shuffle_epi8(pixels, order);
        if (above) {
            v = _mm_sub_epi8(v, _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x)), order));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
        out += step;
    }
    const bool opaque = (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_srli_epi32(all, 24), _mm_set1_epi32(0xFF))) & 0x1111) == 0x1111;
    return filterPlainScalar(p + x, above ? above + x : nullptr, width - x, rgb, out) && opaque;
}

bool hasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

bool filterPlain(const std::uint32_t* p, const std::uint32_t* above, int width, bool rgb, unsigned char* out) {
#if defined(__x86_64__) || defined(__i386__)
    if (hasSsse3()) return filterPlainSsse3(p, above, width, rgb, out);
#endif
    return filterPlainScalar(p, above, width, rgb, out);
}

// A translucent premultiplied row as straight RGBA bytes.
void straightRow(const std::uint32_t* p, int width, unsigned char* out) {
    for (int x = 0; x < width; ++x) {
        const std::uint32_t c = straight(p[x]);
        *out++ = static_cast<unsigned char>(c >> 16);
        *out++ = static_cast<unsigned char>(c >> 8);
        *out++ = static_cast<unsigned char>(c);
        *out++ = static_cast<unsigned char>(c >> 24);
    }
}

void putBigEndian(std::string& out, std::uint32_t v) {
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
        static_cast<char>(v)};
    out.append(bytes, 4);
}

void putChunk(std::string& out, const char* type, const unsigned char* data, std::size_t length) {
    putBigEndian(out, static_cast<std::uint32_t>(length));
    const std::size_t start = out.size();
    out.append(type, 4);
    if (length > 0) out.append(reinterpret_cast<const char*>(data), length);
    const std::uint32_t crc = libdeflate_crc32(0, out.data() + start, length + 4);
    putBigEndian(out, crc);
}

// What each thread keeps from one band to the next: its deflater, and the band's filtered rows
// (the memory of a small band; a large one's is given back).
struct BandScratch {
    RunDeflater deflater;
    std::vector<unsigned char> filtered;

    static constexpr std::size_t KEPT_BYTES = std::size_t{4} << 20;
    static BandScratch& forThisThread() {
        thread_local BandScratch scratch;
        return scratch;
    }
    void release() {
        if (filtered.capacity() > KEPT_BYTES) std::vector<unsigned char>().swap(filtered);
    }
};

// One band of rows, filtered (Up, against the row above it in the whole picture) and deflated
// on its own, its check value to join the others' with adler32_combine. Every band but the last
// ends without a final block, on a byte, so the bands joined are one stream.
struct Strip {
    int first = 0;
    int end = 0;
    bool last = false;
    std::vector<unsigned char> deflated;
    uLong adler = 1;
    std::size_t filteredBytes = 0;
    bool ok = false;

    // As RGB, `translucent` is set (and the band left) at the first pixel that is not opaque, and
    // every band gives up once it is set.
    void run(const Rows& rows, bool rgb, std::atomic<bool>& translucent) noexcept {
        try {
            BandScratch& scratch = BandScratch::forThisThread();
            const std::size_t rowBytes = static_cast<std::size_t>(rows.width) * (rgb ? 3 : 4);
            const std::size_t lineBytes = 1 + rowBytes;  // the filter byte, then the row
            filteredBytes = lineBytes * static_cast<std::size_t>(end - first);
            scratch.filtered.resize(filteredBytes + ROW_SLACK);
            if (!filter(rows, rgb, rowBytes, scratch.filtered.data(), translucent)) return;
            adler = libdeflate_adler32(1, scratch.filtered.data(), filteredBytes);
            deflated.clear();
            scratch.deflater.deflate(scratch.filtered.data(), filteredBytes, last, deflated);
            scratch.release();
            ok = true;
        } catch (...) {
            ok = false;  // out of memory
        }
    }

    bool filter(const Rows& rows, bool rgb, std::size_t rowBytes, unsigned char* out, std::atomic<bool>& translucent) const {
        // Only a translucent premultiplied picture is converted before it is filtered.
        const bool convert = !rgb && rows.premultiplied;
        std::vector<unsigned char> above(convert ? rowBytes : 0, 0);
        std::vector<unsigned char> line(convert ? rowBytes : 0);
        if (convert && first > 0) straightRow(rows.row(first - 1), rows.width, above.data());
        for (int y = first; y < end; ++y, out += 1 + rowBytes) {
            // The first row of the picture has nothing above it: no filter, which is Up over zeros.
            out[0] = y == 0 ? 0 : 2;
            if (!convert) {
                const bool opaque = filterPlain(rows.row(y), y > 0 ? rows.row(y - 1) : nullptr, rows.width, rgb, out + 1);
                if (rgb && !opaque) translucent.store(true, std::memory_order_relaxed);
                if (rgb && translucent.load(std::memory_order_relaxed)) return false;
                continue;
            }
            straightRow(rows.row(y), rows.width, line.data());
            for (std::size_t i = 0; i < rowBytes; ++i) out[1 + i] = static_cast<unsigned char>(line[i] - above[i]);
            std::swap(above, line);
        }
        return true;
    }
};

// The IDAT stream of the whole picture: a zlib header, the strips' deflate data, the check value.
// First as RGB; when a pixel is found not opaque, again as RGBA. `rgb` says which it is.
bool deflatePicture(const Rows& rows, bool& rgb, std::vector<unsigned char>& out) {
    const unsigned count = bandCount(rows.height);
    std::vector<Strip> strips(count);
    for (unsigned i = 0; i < count; ++i) {
        strips[i].first = bandStart(rows.height, i, count);
        strips[i].end = bandStart(rows.height, i + 1, count);
        strips[i].last = i + 1 == count;
    }
    std::atomic<bool> translucent{false};
    rgb = true;
    BandPool::shared().run(count, [&](unsigned i) { strips[i].run(rows, true, translucent); });
    if (translucent.load()) {
        rgb = false;
        BandPool::shared().run(count, [&](unsigned i) { strips[i].run(rows, false, translucent); });
    }

    std::size_t total = 2 + 4;
    uLong adler = 1;
    for (const Strip& s : strips) {
        if (!s.ok) return false;
        total += s.deflated.size();
        adler = adler32_combine(adler, s.adler, static_cast<z_off_t>(s.filteredBytes));
    }
    out.clear();
    out.reserve(total);
    // CMF/FLG of a 32 KiB window at the fastest level; the pair is a multiple of 31. (Runs look one
    // byte back: any window holds them.)
    out.push_back(0x78);
    out.push_back(0x01);
    for (const Strip& s : strips) out.insert(out.end(), s.deflated.begin(), s.deflated.end());
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(adler >> shift));
    return true;
}

}  // namespace

bool PngWriter::encodeTo(std::string& out, const unsigned char* data, std::ptrdiff_t stride, int width, int height,
    bool premultiplied) {
    if (width <= 0 || height <= 0 || width > MAX_WIDTH) return false;
    const Rows rows{data, stride, width, height, premultiplied};
    bool rgb = true;
    try {
        if (!deflatePicture(rows, rgb, idat_)) return false;
        out.clear();
        out.reserve(idat_.size() + 64);
        static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        out.append(reinterpret_cast<const char*>(signature), sizeof signature);
        unsigned char header[13];
        const auto w = static_cast<std::uint32_t>(width);
        const auto h = static_cast<std::uint32_t>(height);
        for (int i = 0; i < 4; ++i) {
            header[i] = static_cast<unsigned char>(w >> (24 - 8 * i));
            header[4 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
        }
        header[8] = 8;               // bits a channel
        header[9] = rgb ? 2 : 6;     // RGB or RGBA
        header[10] = header[11] = header[12] = 0;  // deflate, adaptive filters, not interlaced
        putChunk(out, "IHDR", header, sizeof header);
        // A chunk's length is 31 bits; a picture's stream is split into chunks well below that.
        constexpr std::size_t CHUNK = std::size_t{1} << 30;
        for (std::size_t at = 0; at < idat_.size(); at += CHUNK) {
            putChunk(out, "IDAT", idat_.data() + at, std::min(CHUNK, idat_.size() - at));
        }
        putChunk(out, "IEND", nullptr, 0);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool PngWriter::encodeToFile(const unsigned char* data, std::ptrdiff_t stride, int width, int height,
    bool premultiplied, const std::filesystem::path& path) {
    if (width <= 0 || height <= 0 || width > MAX_WIDTH) return false;
    // A symbolic link at the name is refused, never written through.
    FilePtr file(openForWriting(path));
    if (!file) return false;
    const bool ok = encodeTo(file_, data, stride, width, height, premultiplied) &&
        std::fwrite(file_.data(), 1, file_.size(), file.get()) == file_.size();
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
    if (!encodeTo(text, reinterpret_cast<const unsigned char*>(bitmap.pixels.data()),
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
