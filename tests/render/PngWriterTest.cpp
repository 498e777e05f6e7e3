#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "render/BitmapSurfaceCache.h"
#include "render/PngCodec.h"
#include "render/PngWriteQueue.h"
#include "render/PngWriter.h"
#include "render/ScratchFolderTest.h"

namespace {

namespace fs = std::filesystem;

class PngWriterTest : public render::test::ScratchFolderTest {
protected:
    PngWriterTest() : ScratchFolderTest("opsui-pngwriter-") {}

    // The colour type byte of a PNG file's header: 2 for RGB, 6 for RGBA.
    static int colorType(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        char header[26] = {};
        in.read(header, sizeof header);
        return static_cast<unsigned char>(header[25]);
    }

    render::PngWriter writer_;
};

TEST_F(PngWriterTest, a_premultiplied_frame_is_written_with_the_exact_pixels_of_its_bitmap) {
    // Every alpha from 0 to 255 against colours that do not divide evenly, in a surface whose
    // rows are wider than its pixels: the file decodes to what the renderer's bitmap holds.
    struct Case {
        const char* name;
        bool translucent;
        int colorType;
    };
    for (const Case c : {Case{"translucent", true, 6}, Case{"opaque", false, 2}}) {
        SCOPED_TRACE(c.name);
        const int w = 256;
        const int h = 3;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        ASSERT_GE(cairo_image_surface_get_stride(surface), w * 4);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t a = c.translucent ? static_cast<std::uint32_t>(x) : 255u;
                auto channel = [a](std::uint32_t v) { return v * a / 255; };
                row[x] = (a << 24) | (channel(200u - static_cast<std::uint32_t>(y) * 50) << 16) | (channel(77) << 8) | channel(13);
            }
        }
        cairo_surface_mark_dirty(surface);
        const tk::Bitmap expected = render::BitmapSurfaceCache::toBitmap(surface);
        const fs::path file = dir_ / (std::string(c.name) + ".png");
        ASSERT_TRUE(writer_.writePremultiplied(data, w, h, stride, file));
        cairo_surface_destroy(surface);

        const tk::BitmapPtr back = render::decodePngFile(file);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->width, w);
        EXPECT_EQ(back->height, h);
        EXPECT_EQ(back->pixels, expected.pixels);
        EXPECT_EQ(colorType(file), c.colorType) << "an opaque frame is written without alpha";
    }
}

TEST_F(PngWriterTest, one_writer_writes_pictures_of_any_size_in_turn) {
    for (int w : {5, 300, 1, 17}) {
        SCOPED_TRACE(w);
        tk::Bitmap b;
        b.width = w;
        b.height = 2;
        for (int i = 0; i < w * 2; ++i) {
            const auto alpha = static_cast<std::uint32_t>(i * 37 % 256);
            // Straight alpha: a transparent pixel has no colour to keep.
            b.pixels.push_back(alpha == 0 ? 0u : (alpha << 24) | (0x00102030u * static_cast<std::uint32_t>(i % 3 + 1)));
        }
        const fs::path file = dir_ / ("w" + std::to_string(w) + ".png");
        ASSERT_TRUE(writer_.write(b, file));
        const tk::BitmapPtr back = render::decodePngFile(file);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->pixels, b.pixels);
        std::string bytes(static_cast<std::size_t>(fs::file_size(file)), '\0');
        std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_EQ(writer_.encode(b), bytes) << "in memory as in the file";
    }
}

TEST_F(PngWriterTest, a_tall_picture_deflated_in_bands_decodes_to_its_pixels_and_is_the_same_bytes_each_time) {
    // Heights around the band sizes (one band, two, the most, and past the most), each band's
    // first row depending on the row above it in another band; opaque and translucent.
    // Bands are at least 24 rows, at most 48 of them.
    struct Case {
        int width;
        int height;
        bool translucent;
    };
    const Case cases[] = {{7, 63, false}, {33, 128, true}, {1, 129, false}, {301, 520, true}, {1920, 1080, false},
        {5, 23, true}, {9, 47, false}, {3, 48 * 24 + 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (c.translucent ? " translucent" : ""));
        tk::Bitmap b;
        b.width = c.width;
        b.height = c.height;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const auto v = static_cast<std::uint32_t>(x * 7 + y * 13 + (x * y) % 11);
                const std::uint32_t alpha = c.translucent ? 1 + (v % 255) : 255;
                b.pixels.push_back((alpha << 24) | ((v & 0xFF) << 16) | (((v >> 3) & 0xFF) << 8) | (y & 0xFF));
            }
        }
        const std::string bytes = writer_.encode(b);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(writer_.encode(b), bytes);
        const fs::path file = dir_ / "tall.png";
        ASSERT_TRUE(writer_.write(b, file));
        const tk::BitmapPtr back = render::decodePngFile(file);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->pixels, b.pixels);
    }
}

TEST_F(PngWriterTest, one_translucent_pixel_in_any_band_keeps_the_alpha_of_the_whole_picture) {
    // The bands are scanned for alpha each on its own: a single pixel in the first, a middle or
    // the last band (its very last pixel included) decides for all of them.
    struct Case {
        const char* where;
        int x;
        int y;
    };
    const int w = 300;
    const int h = 600;  // many bands
    for (const Case c : {Case{"first pixel", 0, 0}, Case{"a middle band's first row", 10, 300}, Case{"the last band", 150, 590},
             Case{"last pixel", w - 1, h - 1}, Case{"nowhere", -1, -1}}) {
        SCOPED_TRACE(c.where);
        tk::Bitmap b;
        b.width = w;
        b.height = h;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) b.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>(x * 131 + y * 7));
        }
        if (c.x >= 0) b.pixels[static_cast<std::size_t>(c.y) * w + c.x] = 0x80402010u;
        const std::string bytes = writer_.encode(b);
        ASSERT_GT(bytes.size(), 25u);
        EXPECT_EQ(static_cast<unsigned char>(bytes[25]), c.x >= 0 ? 6 : 2);
        const fs::path file = dir_ / "one.png";
        ASSERT_TRUE(writer_.write(b, file));
        const tk::BitmapPtr back = render::decodePngFile(file);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->pixels, b.pixels);
    }
}

TEST_F(PngWriterTest, what_cannot_be_written_says_so) {
    tk::Bitmap b;
    b.width = 2;
    b.height = 1;
    b.pixels = {0xFF000000u, 0xFFFFFFFFu};
    EXPECT_FALSE(writer_.write(b, dir_ / "no-such-folder" / "x.png"));
    EXPECT_FALSE(writer_.write(b, dir_)) << "a folder";
    if (fs::exists("/dev/full")) {
        EXPECT_FALSE(writer_.write(b, "/dev/full")) << "a full disk";
    }
    b.pixels.pop_back();
    EXPECT_FALSE(writer_.write(b, dir_ / "short.png")) << "fewer pixels than its size";
    const std::uint32_t pixel = 0xFF000000u;
    EXPECT_FALSE(writer_.writePremultiplied(reinterpret_cast<const unsigned char*>(&pixel), 1, 1, 2, dir_ / "s.png"))
        << "rows shorter than a pixel";
    EXPECT_FALSE(writer_.writePremultiplied(nullptr, 1, 1, 4, dir_ / "n.png"));
}

TEST_F(PngWriterTest, queued_pictures_are_all_written_exactly_and_the_first_that_cannot_be_is_told) {
    // More pictures than may be pending, each of its own colour, with one whose folder is missing
    // in the middle: the failure comes back once (from a submission or the wait), the rest decode
    // to their pixels after the wait.
    const std::size_t count = render::PngWriteQueue::MAX_PENDING * 2 + 1;
    const std::size_t bad = count / 2;
    std::vector<tk::Bitmap> pictures;
    std::vector<fs::path> files;
    for (std::size_t i = 0; i < count; ++i) {
        tk::Bitmap b;
        b.width = 64;
        b.height = 48;
        b.pixels.assign(64 * 48, 0xFF000000u | static_cast<std::uint32_t>(i * 0x010203u));
        b.pixels[5] = 0x80FFFFFFu;
        pictures.push_back(b);
        files.push_back(i == bad ? dir_ / "no-such-folder" / "bad.png" : dir_ / ("p" + std::to_string(i) + ".png"));
    }
    std::vector<fs::path> told;
    {
        render::PngWriteQueue queue;
        for (std::size_t i = 0; i < count; ++i) {
            if (auto failed = queue.submit(pictures[i], files[i])) told.push_back(*failed);
        }
        if (auto failed = queue.wait()) told.push_back(*failed);
        EXPECT_EQ(queue.wait(), std::nullopt) << "a failure is told once";
    }
    EXPECT_EQ(told, std::vector<fs::path>{files[bad]});
    for (std::size_t i = 0; i < count; ++i) {
        if (i == bad) continue;
        const tk::BitmapPtr back = render::decodePngFile(files[i]);
        ASSERT_NE(back, nullptr) << files[i];
        EXPECT_EQ(back->pixels, pictures[i].pixels) << files[i];
    }
}

}  // namespace
