/*
 * Checks that pictures which are small on disk but huge once decoded cannot use up memory. A
 * helper writes such files with libpng, and the tests decode them for views of various sizes,
 * watching the process-wide count of decoded bytes. A picture is reduced while it is read to the
 * coarsest sample that still covers the view, and refused with a reason when it would pass the
 * budget. The last test repeats this through the bitmap cache, where a finer copy serves smaller
 * views too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "render/BitmapCache.h"
#include "render/PngCodec.h"
#include "render/ScratchFolderTest.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Writes a valid side x side RGBA picture of one colour a row at a time: a few hundred KB on disk
// that decode to side² x 4 bytes. Only plain data lives here, as libpng leaves by longjmp.
bool writeBomb(const char* path, png_uint_32 side, bool interlaced) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    png_bytep row = static_cast<png_bytep>(std::calloc(side, 4));
    bool ok = png != nullptr && info != nullptr && row != nullptr;
    // png_jmpbuf reads through png, so the allocations are checked first. An error inside libpng
    // returns here a second time with a value other than zero and takes the else branch, and the
    // cleanup below is shared by both ways.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_compression_level(png, 1);
        png_set_filter(png, 0, PNG_FILTER_NONE);
        png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGB_ALPHA,
            interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // One row serves for the whole picture. Green and blue stay 0 from calloc, so each pixel
        // reads back as 0xff200000.
        for (png_uint_32 x = 0; x < side; ++x) {
            row[x * 4] = 0x20;
            row[x * 4 + 3] = 0xff;
        }
        // Gives 7 passes for an Adam7 picture and 1 for a plain one; libpng wants every row handed
        // over again in each pass.
        const int passes = png_set_interlace_handling(png);
        for (int pass = 0; pass < passes; ++pass) {
            for (png_uint_32 y = 0; y < side; ++y) png_write_row(png, row);
        }
        png_write_end(png, nullptr);
    } else {
        ok = false;
    }
    png_destroy_write_struct(&png, &info);
    std::free(row);
    // The close stands first so that it also runs when ok is false; its own failure counts, as the
    // last buffered bytes are written there.
    return std::fclose(file) == 0 && ok;
}

class PictureBombTest : public render::test::ScratchFolderTest {
public:
    PictureBombTest() : ScratchFolderTest("opsui-bombs-") {}

    // The default side of 8192 decodes to 8192 x 8192 x 4 bytes, 256 MiB.
    std::string bomb(const char* name, png_uint_32 side = 8192, bool interlaced = false) {
        const fs::path path = dir_ / name;
        EXPECT_TRUE(writeBomb(path.c_str(), side, interlaced));
        return path.string();
    }
};

// 110 pictures like this one in the resource folder took the process to 12 GB.
TEST_F(PictureBombTest, a_picture_is_decoded_no_larger_than_the_view_needs) {
    const std::string path = bomb("bomb.png");
    ASSERT_LT(fs::file_size(path), 2u << 20) << "a bomb is small on disk";
    // Bitmaps held elsewhere in the process may count as well, so the checks compare with this
    // value and not with zero.
    const std::size_t before = render::decodedBytesAlive();
    struct Case {
        int width, height;
        int sample, side;
    };
    // The sample is the largest power of two that leaves both sides no smaller than the view. For
    // 1136 x 640, a sample of 8 would give 1024, too narrow, so it is 4 and 2048. For 174 x 37 the
    // width decides: 64 would give 128, so it is 32 and 256.
    const Case cases[] = {{240, 150, 32, 256}, {174, 37, 32, 256}, {1136, 640, 4, 2048}, {4096, 4096, 2, 4096}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        const render::PngDecode d = render::decodePngFileFor(path, c.width, c.height);
        ASSERT_TRUE(d.bitmap) << d.refused;
        EXPECT_EQ(d.sample, c.sample);
        EXPECT_EQ(d.bitmap->width, c.side);
        EXPECT_EQ(d.bitmap->height, c.side);
        EXPECT_EQ(d.sourceWidth, 8192);
        EXPECT_EQ(d.bitmap->pixels.front(), 0xff200000u);
        EXPECT_EQ(d.bitmap->pixels.back(), 0xff200000u);
        EXPECT_EQ(d.bitmap->source, "file:bomb.png");
        // The bitmap of the last case was released with its d at the end of that round, so only
        // this one is added.
        EXPECT_EQ(render::decodedBytesAlive(), before + d.bitmap->byteCount());
    }
    EXPECT_EQ(render::decodedBytesAlive(), before) << "every bitmap gone gives its bytes back";
}

TEST_F(PictureBombTest, past_the_budget_of_decoded_bytes_a_picture_is_refused_saying_why) {
    // Whole, this one would need 512 MiB while it is read: past the budget, refused before
    // anything is allocated. So is an interlaced one, which cannot be read a row at a time.
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "plain");
        const std::string path = bomb(interlaced ? "interlaced.png" : "plain.png", 8192, interlaced);
        // A width and height of 0 ask for the whole picture. The interlaced file is asked for at
        // 240 x 150, a view for which the plain one decodes at a sample of 32, and is refused all
        // the same.
        const render::PngDecode d = render::decodePngFileFor(path, interlaced ? 240 : 0, interlaced ? 150 : 0);
        EXPECT_FALSE(d.bitmap);
        EXPECT_THAT(d.refused, HasSubstr("past the 256 MiB of decoded pictures a process holds"));
    }
    // Within it, an interlaced picture larger than needed is read whole.
    const std::string small = bomb("interlaced-small.png", 512, true);
    const render::PngDecode d = render::decodePngFileFor(small, 100, 100);
    ASSERT_TRUE(d.bitmap);
    EXPECT_EQ(d.bitmap->width, 512);
    // A plain picture could be sampled by 4 here, as 512 / 4 = 128 still covers 100.
    EXPECT_EQ(d.sample, 1);
}

TEST_F(PictureBombTest, the_cache_decodes_again_only_for_a_bind_that_needs_more_of_the_picture) {
    const std::string path = bomb("bomb.png", 4096);
    render::BitmapCache cache;
    const tk::BitmapPtr small = cache.decodeFile(path, 240, 150);
    ASSERT_TRUE(small);
    // 4096 / 16 = 256 covers a width of 240, where a sample of 32 would leave 128.
    EXPECT_EQ(small->width, 256);
    EXPECT_EQ(cache.decodeFile(path, 200, 100), small) << "as fine as needed: a lookup";
    const tk::BitmapPtr larger = cache.decodeFile(path, 1000, 1000);
    ASSERT_TRUE(larger);
    // 4096 / 4 = 1024 is the coarsest that covers 1000, and the 256 kept from before is too small,
    // so the file is read again.
    EXPECT_EQ(larger->width, 1024);
    EXPECT_EQ(cache.decodeFile(path, 240, 150), larger) << "finer than needed: a lookup";
    // Four binds, two decodes: the first, and the one that needed a finer picture.
    EXPECT_EQ(cache.stats().decodes, 2u);
    std::string refused;
    // The last argument receives the reason, which names the file, so that the caller can report
    // why no picture came back.
    EXPECT_FALSE(cache.decodeFile(bomb("whole.png"), 0, 0, &refused));
    EXPECT_THAT(refused, HasSubstr("whole.png: decoding it would take"));
}

}  // namespace
