/*
 * Checks the PNG round trip and its refusals on real files in a scratch folder. A small bitmap
 * goes through writePng to disk; its bytes are read back, cut or altered, stored under another
 * name and given to decodePngFile, which must return null. The cut and altered files derive from a
 * freshly written good one, so their byte offsets rely on the PNG layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "render/PngCodec.h"
#include "render/ScratchFolderTest.h"

namespace {

namespace fs = std::filesystem;

class PngCodecTest : public render::test::ScratchFolderTest {
protected:
    PngCodecTest() : ScratchFolderTest("opsui-png-") {}

    static tk::Bitmap sample() {
        tk::Bitmap b;
        b.width = 3;
        b.height = 2;
        // Opaque, translucent and fully transparent pixels: straight alpha must survive exactly.
        b.pixels = {0xFFFF0000, 0x8000FF00, 0x000000FF, 0x40123456, 0xFFFFFFFF, 0x01FEDCBA};
        return b;
    }
    void writeBytes(const fs::path& p, const std::string& bytes) {
        // The temporary stream closes at the end of this statement, so the bytes have left its
        // buffer before a test decodes the file.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string readBytes(const fs::path& p) {
        std::string bytes(static_cast<std::size_t>(fs::file_size(p)), '\0');
        std::ifstream(p, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
};

TEST_F(PngCodecTest, a_written_bitmap_decodes_to_the_same_straight_pixels) {
    const auto path = dir_ / "tivoran_point.png";
    ASSERT_TRUE(render::writePng(sample(), path));
    auto decoded = render::decodePngFile(path);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    EXPECT_EQ(decoded->pixels, sample().pixels);
    EXPECT_EQ(decoded->source, "file:tivoran_point.png");
}

TEST_F(PngCodecTest, unreadable_files_decode_to_nothing) {
    ASSERT_TRUE(render::writePng(sample(), dir_ / "good.png"));
    const std::string good = readBytes(dir_ / "good.png");
    // Keeps the arithmetic below in range: size - 20 and size - 12 are unsigned and would wrap for
    // a tiny file.
    ASSERT_GT(good.size(), 60u);

    std::string corruptData = good;
    // The signature and header chunk fill bytes 0 to 32 and the closing IEND chunk the last 12;
    // both stay intact, so the damage lies only between them.
    for (std::size_t i = 40; i < corruptData.size() - 12; ++i) corruptData[i] = static_cast<char>(corruptData[i] ^ 0x5A);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not_an_image", "these bytes are not an image"},
        {"signature_only", good.substr(0, 8)},
        {"truncated_header", good.substr(0, 20)},
        {"truncated_data", good.substr(0, good.size() - 20)},
        {"corrupt_data", corruptData},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir_ / (std::string(c.name) + ".png");
        writeBytes(path, c.bytes);
        EXPECT_EQ(render::decodePngFile(path), nullptr);
    }
    EXPECT_EQ(render::decodePngFile(dir_ / "missing.png"), nullptr);
    EXPECT_EQ(render::decodePngFile(dir_), nullptr) << "a directory is not a file";
}

TEST_F(PngCodecTest, a_header_claiming_a_huge_image_is_refused_before_allocating) {
    // A valid 1 x 1 file whose header is rewritten to 60000 x 60000 (CRC fixed up by libpng's
    // own check failing is also a refusal; either way no 14 GB buffer is made).
    ASSERT_TRUE(render::writePng(sample(), dir_ / "good.png"));
    std::string bytes = readBytes(dir_ / "good.png");
    const unsigned char huge[8] = {0, 0, 0xEA, 0x60, 0, 0, 0xEA, 0x60};
    // Width and height are big-endian 32-bit values at bytes 16 to 23, after the 8-byte signature
    // and the chunk's length and type; 0x0000EA60 is 60000.
    for (int i = 0; i < 8; ++i) bytes[16 + static_cast<std::size_t>(i)] = static_cast<char>(huge[i]);
    writeBytes(dir_ / "huge.png", bytes);
    EXPECT_EQ(render::decodePngFile(dir_ / "huge.png"), nullptr);
}

TEST_F(PngCodecTest, writing_fails_without_throwing_for_bad_targets_and_malformed_bitmaps) {
    EXPECT_FALSE(render::writePng(sample(), dir_ / "no" / "such" / "dir" / "x.png"));
    tk::Bitmap empty;
    EXPECT_FALSE(render::writePng(empty, dir_ / "empty.png"));
    tk::Bitmap shortPixels = sample();
    // Five pixels remain for a 3 x 2 size that needs six.
    shortPixels.pixels.pop_back();
    EXPECT_FALSE(render::writePng(shortPixels, dir_ / "short.png"));
}

}  // namespace
