#include "render/ScaledPictureCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "render/BandPool.h"
#include "render/BitmapSurfaceCache.h"

namespace render {

namespace {

void mix(std::size_t& h, std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

// The clip is the one whole-pixel rectangle `area` (device pixels, at an identity matrix).
bool clipIsArea(cairo_t* cr, const std::array<int, 4>& area) {
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    const bool is = list->status == CAIRO_STATUS_SUCCESS && list->num_rectangles == 1 &&
        list->rectangles[0].x == area[0] && list->rectangles[0].y == area[1] && list->rectangles[0].width == area[2] &&
        list->rectangles[0].height == area[3];
    cairo_rectangle_list_destroy(list);
    return is;
}

// One channel times another, over 255, rounded: the product pixman's compositing takes.
std::uint32_t mulUn8(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b + 0x80;
    return (t + (t >> 8)) >> 8;
}

// Premultiplied pixels `from` over `to`, as pixman composites them, to the bit: each channel of
// the destination times the source's transparency, plus the source's, at most 255.
void overRowScalar(const std::uint32_t* from, std::uint32_t* to, int count) {
    for (int x = 0; x < count; ++x) {
        const std::uint32_t s = from[x];
        const std::uint32_t a = s >> 24;
        if (a == 255) {
            to[x] = s;
            continue;
        }
        if (s == 0) continue;
        const std::uint32_t d = to[x];
        std::uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t c = ((s >> shift) & 0xFF) + mulUn8((d >> shift) & 0xFF, 255 - a);
            out |= std::min<std::uint32_t>(c, 255) << shift;
        }
        to[x] = out;
    }
}

#if defined(__x86_64__) || defined(__i386__)
// Eight pixels at a time, with the arithmetic of pixman's own SIMD paths: channels widened to
// 16 bits, (d * (255 - a) + 128) * 257 >> 16, then a saturating add.
__attribute__((target("avx2"))) void overRowAvx2(const std::uint32_t* from, std::uint32_t* to, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i mask255 = _mm256_set1_epi16(0x00FF);
    const __m256i half = _mm256_set1_epi16(0x0080);
    const __m256i scale = _mm256_set1_epi16(0x0101);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
        if (_mm256_testc_si256(s, opaque)) {  // every alpha 255
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), s);
            continue;
        }
        if (_mm256_testz_si256(s, s)) continue;  // nothing at all
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + x));
        __m256i low;
        __m256i high;
        for (int part = 0; part < 2; ++part) {
            const __m256i s16 = part == 0 ? _mm256_unpacklo_epi8(s, zero) : _mm256_unpackhi_epi8(s, zero);
            const __m256i d16 = part == 0 ? _mm256_unpacklo_epi8(d, zero) : _mm256_unpackhi_epi8(d, zero);
            const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF);
            const __m256i inverse = _mm256_xor_si256(alpha, mask255);
            const __m256i product = _mm256_adds_epu16(_mm256_mullo_epi16(d16, inverse), half);
            (part == 0 ? low : high) = _mm256_mulhi_epu16(product, scale);
        }
        const __m256i out = _mm256_adds_epu8(s, _mm256_packus_epi16(low, high));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), out);
    }
    overRowScalar(from + x, to + x, count - x);
}

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

void overRow(const std::uint32_t* from, std::uint32_t* to, int count) {
#if defined(__x86_64__) || defined(__i386__)
    if (hasAvx2()) {
        overRowAvx2(from, to, count);
        return;
    }
#endif
    overRowScalar(from, to, count);
}

// Pixels of this many and more are composited in bands on the band threads.
constexpr long BANDED_PIXELS = 1L << 17;
constexpr unsigned MAX_BANDS = 16;

// The kept pixels from (fromX, fromY) over (or, `copy`, in place of) the rectangle x, y, w, h of
// the frame, which is an ARGB32 image holding it.
void composite(cairo_surface_t* pixels, int fromX, int fromY, cairo_surface_t* frame, int x, int y, int w, int h,
    bool copy) {
    const unsigned char* from = cairo_image_surface_get_data(pixels);
    const std::ptrdiff_t fromStride = cairo_image_surface_get_stride(pixels);
    unsigned char* to = cairo_image_surface_get_data(frame);
    const std::ptrdiff_t toStride = cairo_image_surface_get_stride(frame);
    auto rows = [&](int first, int end) {
        for (int row = first; row < end; ++row) {
            const auto* src = reinterpret_cast<const std::uint32_t*>(from + (fromY + row) * fromStride) + fromX;
            auto* dst = reinterpret_cast<std::uint32_t*>(to + (y + row) * toStride) + x;
            if (copy) {
                std::memcpy(dst, src, static_cast<std::size_t>(w) * 4);
            } else {
                overRow(src, dst, w);
            }
        }
    };
    const long area = static_cast<long>(w) * h;
    if (area < BANDED_PIXELS || h < 2) {
        rows(0, h);
        return;
    }
    const unsigned bands = static_cast<unsigned>(std::min<long>({MAX_BANDS, area / (BANDED_PIXELS / 2), h}));
    BandPool::shared().run(bands, [&](unsigned band) {
        rows(static_cast<int>(static_cast<long>(h) * band / bands), static_cast<int>(static_cast<long>(h) * (band + 1) / bands));
    });
}

}  // namespace

ScaledPictureCache::~ScaledPictureCache() {
    clear();
    if (scratch_) cairo_surface_destroy(scratch_);
}

std::size_t ScaledPictureCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.picture);
    // Plus zero makes -0 and 0, which compare equal, hash alike.
    for (float f : k.rects) mix(h, std::hash<float>{}(f + 0.0f));
    for (double d : k.offset) mix(h, std::hash<double>{}(d + 0.0));
    for (int i : k.area) mix(h, std::hash<int>{}(i));
    return h;
}

void ScaledPictureCache::paintStretched(cairo_t* cr, cairo_surface_t* surface, const tk::RectF& src, const tk::RectF& dst) {
    const double fullWidth = cairo_image_surface_get_width(surface);
    const double fullHeight = cairo_image_surface_get_height(surface);
    const bool whole = src.left == 0 && src.top == 0 && src.right == fullWidth && src.bottom == fullHeight;
    // A sub-surface keeps the sampling inside `src`, so a stretched piece does not pick up the
    // colours of its neighbours at its edges.
    cairo_surface_t* piece = whole ? cairo_surface_reference(surface)
                                   : cairo_surface_create_for_rectangle(surface, src.left, src.top, src.width(), src.height());
    cairo_translate(cr, dst.left, dst.top);
    cairo_scale(cr, dst.width() / src.width(), dst.height() / src.height());
    cairo_set_source_surface(cr, piece, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_surface_destroy(piece);
}

void ScaledPictureCache::draw(cairo_t* cr, const tk::BitmapPtr& picture, cairo_surface_t* surface, const tk::RectF& src,
    const tk::RectF& dst, bool boxClips) {
    if (src.isEmpty() || dst.isEmpty()) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_save(cr);
    cairo_rectangle(cr, dst.left, dst.top, dst.width(), dst.height());
    cairo_clip(cr);

    // Kept pixels are those of the scaling done at the frame's own coordinates: only a picture
    // drawn straight onto an image (no group in between, no offset) and only moved (not turned
    // or scaled by the matrix) is kept, so that the scratch frame reproduces its scaling exactly.
    cairo_surface_t* target = cairo_get_group_target(cr);
    double offsetX = 0;
    double offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    const bool keepable = picture && target == cairo_get_target(cr) && cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE &&
        offsetX == 0 && offsetY == 0 && m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0;
    Key key;
    if (keepable) {
        // The clip's extents are whole device pixels: those the scaling is composited over, and
        // whose middle the scaling's fixed-point matrix is made to agree with.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
        const long left = std::lround(x1 + m.x0);
        const long top = std::lround(y1 + m.y0);
        const long right = std::lround(x2 + m.x0);
        const long bottom = std::lround(y2 + m.y0);
        if (right <= left || bottom <= top) {
            cairo_restore(cr);  // nothing of it shows
            return;
        }
        key = Key{picture.get(), {src.left, src.top, src.right, src.bottom, dst.left, dst.top, dst.right, dst.bottom},
            {m.x0, m.y0}, {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left), static_cast<int>(bottom - top)}};
    }

    Entry* kept = nullptr;
    if (keepable) {
        auto it = entries_.find(key);
        if (it != entries_.end() && it->second.picture.lock() != picture) {
            drop(it);
            it = entries_.end();
        }
        if (it != entries_.end()) {
            ++stats_.hits;
            it->second.lastFrame = frame_;
            recent_.splice(recent_.begin(), recent_, it->second.recent);
            kept = &it->second;
        } else if (seen_.count(key) != 0) {
            kept = make(key, picture, surface, src, dst, m);
        } else {
            // Drawn once: kept only when drawn again, so a picture that moves every frame costs no copy.
            if (seen_.size() >= MAX_SEEN) seen_.clear();
            seen_.insert(key);
        }
    }
    if (kept == nullptr) {
        ++stats_.direct;
        paintStretched(cr, surface, src, dst);
    } else {
        cairo_identity_matrix(cr);
        const bool whole = clipIsArea(cr, key.area);
        if (!(boxClips && paintKept(cr, *kept, key.area, whole))) {
            // Opaque pixels over whole pixels of the frame come out as they are: copied, not blended.
            if (kept->opaque && whole) cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr, kept->pixels, key.area[0], key.area[1]);
            cairo_paint(cr);
        }
    }
    cairo_restore(cr);
}

bool ScaledPictureCache::paintKept(cairo_t* cr, const Entry& kept, const std::array<int, 4>& area, bool whole) {
    // Under a rectangle clip, the pixels of its whole-pixel extents but the outermost ring are
    // covered entirely: there the copy is the kept pixels composited over the frame, which is
    // done here, on the band threads for a large one (cairo does it on one thread). The ring,
    // partly covered, is left to cairo's clipped compositing; a clip of whole pixels has none.
    cairo_surface_t* frame = cairo_get_target(cr);
    const int inset = whole ? 0 : 1;
    const int x = area[0] + inset;
    const int y = area[1] + inset;
    const int w = area[2] - 2 * inset;
    const int h = area[3] - 2 * inset;
    double scaleX = 1;
    double scaleY = 1;
    cairo_surface_get_device_scale(frame, &scaleX, &scaleY);
    if (w <= 0 || h <= 0 || scaleX != 1 || scaleY != 1 || cairo_image_surface_get_format(frame) != CAIRO_FORMAT_ARGB32 ||
        cairo_image_surface_get_format(kept.pixels) != CAIRO_FORMAT_ARGB32 || x < 0 || y < 0 ||
        x + w > cairo_image_surface_get_width(frame) || y + h > cairo_image_surface_get_height(frame)) {
        return false;
    }
    cairo_surface_flush(frame);
    composite(kept.pixels, inset, inset, frame, x, y, w, h, kept.opaque);
    cairo_surface_mark_dirty_rectangle(frame, x, y, w, h);
    if (whole) return true;
    const int ring[4][4] = {{area[0], area[1], area[2], 1}, {area[0], area[1] + area[3] - 1, area[2], 1},
        {area[0], y, 1, h}, {area[0] + area[2] - 1, y, 1, h}};
    for (const auto& r : ring) {
        cairo_save(cr);
        cairo_rectangle(cr, r[0], r[1], r[2], r[3]);
        cairo_clip(cr);
        cairo_set_source_surface(cr, kept.pixels, area[0], area[1]);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return true;
}

ScaledPictureCache::Entry* ScaledPictureCache::make(const Key& key, const tk::BitmapPtr& picture, cairo_surface_t* surface,
    const tk::RectF& src, const tk::RectF& dst, const cairo_matrix_t& m) {
    const int width = key.area[2];
    const int height = key.area[3];
    const std::size_t need = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (need > maxBytes_) return nullptr;
    // Room is made from pictures not drawn in this frame; a frame that needs more is drawn directly.
    while (bytes_ + need > maxBytes_ && !recent_.empty()) {
        auto oldest = entries_.find(recent_.back());
        if (oldest->second.lastFrame == frame_) return nullptr;
        drop(oldest);
    }
    if (bytes_ + need > maxBytes_) return nullptr;

    const int frameWidth = key.area[0] + width;
    const int frameHeight = key.area[1] + height;
    if (scratch_ == nullptr || cairo_image_surface_get_width(scratch_) < frameWidth ||
        cairo_image_surface_get_height(scratch_) < frameHeight) {
        const int w = scratch_ ? std::max(frameWidth, cairo_image_surface_get_width(scratch_)) : frameWidth;
        const int h = scratch_ ? std::max(frameHeight, cairo_image_surface_get_height(scratch_)) : frameHeight;
        if (scratch_) cairo_surface_destroy(scratch_);
        scratch_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(scratch_) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(scratch_);
            scratch_ = nullptr;
            return nullptr;
        }
    }
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pixels);
        return nullptr;
    }

    // The scaling replaces the area's pixels, at the same matrix and over the same pixels as on
    // the frame, so every pixel gets the very value the frame's compositing would take.
    cairo_t* cr = cairo_create(scratch_);
    cairo_rectangle(cr, key.area[0], key.area[1], width, height);
    cairo_clip(cr);
    cairo_set_matrix(cr, &m);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    paintStretched(cr, surface, src, dst);
    cairo_destroy(cr);
    cairo_surface_flush(scratch_);

    cairo_surface_flush(pixels);
    const unsigned char* from = cairo_image_surface_get_data(scratch_);
    const int fromStride = cairo_image_surface_get_stride(scratch_);
    unsigned char* to = cairo_image_surface_get_data(pixels);
    const int toStride = cairo_image_surface_get_stride(pixels);
    for (int y = 0; y < height; ++y) {
        std::memcpy(to + static_cast<std::ptrdiff_t>(y) * toStride,
            from + static_cast<std::ptrdiff_t>(key.area[1] + y) * fromStride + static_cast<std::ptrdiff_t>(key.area[0]) * 4,
            static_cast<std::size_t>(width) * 4);
    }
    cairo_surface_mark_dirty(pixels);

    std::uint32_t alphas = 0xFF000000u;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(to + static_cast<std::ptrdiff_t>(y) * toStride);
        for (int x = 0; x < width; ++x) alphas &= row[x];
    }

    recent_.push_front(key);
    auto it = entries_.emplace(key, Entry{picture, pixels, (alphas >> 24) == 0xFF, recent_.begin(), frame_}).first;
    bytes_ += BitmapSurfaceCache::surfaceBytes(pixels);
    seen_.erase(key);
    ++stats_.made;
    return &it->second;
}

void ScaledPictureCache::drop(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    bytes_ -= BitmapSurfaceCache::surfaceBytes(it->second.pixels);
    cairo_surface_destroy(it->second.pixels);
    recent_.erase(it->second.recent);
    entries_.erase(it);
}

void ScaledPictureCache::prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.picture.expired()) {
            auto next = std::next(it);
            drop(it);
            it = next;
        } else {
            ++it;
        }
    }
    ++frame_;
}

void ScaledPictureCache::clear() {
    while (!entries_.empty()) drop(entries_.begin());
    seen_.clear();
}

}  // namespace render
