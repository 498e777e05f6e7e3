/*
 * Checks the bitmap cache against real PNG files in a scratch folder: when a path is decoded
 * afresh, when it is answered from memory, and when pictures and their cairo surfaces are let go.
 * The fixture writes one-row pictures, and the tests then rewrite, replace or remove those files
 * between calls to the cache. A returned pointer equal to an earlier one means a lookup, and the
 * cache's counts of decodes, hits, files and bytes confirm it. Each test, and each case of the
 * first one, has its own cache, so the counts start from nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "render/BitmapCache.h"
#include "render/PngCodec.h"
#include "render/ScratchFolderTest.h"

namespace {

namespace fs = std::filesystem;

class BitmapCacheTest : public render::test::ScratchFolderTest {
public:
    BitmapCacheTest() : ScratchFolderTest("opsui-bitmaps-") {}

    // A width x 1 picture of one colour, written as PNG; its path as text.
    std::string picture(const std::string& name, int width, std::uint32_t color) {
        // With one row the decoded size is width x 4 bytes, so a width of 100 gives the 400 bytes
        // that the tests of the bound count in.
        tk::Bitmap b;
        b.width = width;
        b.height = 1;
        b.pixels.assign(static_cast<std::size_t>(width), color);
        const fs::path path = dir_ / name;
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(render::writePng(b, path));
        return path.string();
    }
    // Moves the file's modification time away from the one the cache saw.
    static void touchLater(const std::string& path, int seconds) {
        // Counts on from the file's own time, so that a file written twice within one tick of the
        // clock still gets a different time.
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
    }
};

TEST_F(BitmapCacheTest, a_picture_decodes_once_until_its_file_changes_on_disk) {
    struct Case {
        const char* change;
        // A plain function pointer: the lambdas capture nothing, so the fixture is handed to them
        // as an argument.
        void (*apply)(BitmapCacheTest& t, const std::string& path);
    };
    const Case cases[] = {
        {"rewritten in place, a new size",
            [](BitmapCacheTest& t, const std::string& path) {
                const std::string other = t.picture("other.png", 7, 0xFF00FF00);
                fs::copy_file(other, path, fs::copy_options::overwrite_existing);
                touchLater(path, 5);
            }},
        {"rewritten in place, the same size and a new time",
            [](BitmapCacheTest& t, const std::string& path) {
                const std::string other = t.picture("other.png", 4, 0xFF00FF00);
                // Read before the copy, which gives the file a time of its own. Setting it to this
                // plus 5 seconds makes the difference fixed instead of dependent on how fast the
                // test runs.
                const auto before = fs::last_write_time(path);
                fs::copy_file(other, path, fs::copy_options::overwrite_existing);
                fs::last_write_time(path, before + std::chrono::seconds(5));
            }},
        {"replaced by another file of the same size and time",
            [](BitmapCacheTest& t, const std::string& path) {
                const std::string other = t.picture("other.png", 4, 0xFF00FF00);
                // With the time made equal, only the file's identity is left to tell them apart.
                // Both files exist before the rename, so they cannot share an inode.
                fs::last_write_time(other, fs::last_write_time(path));
                fs::rename(other, path);
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // The counts below are absolute, and p.png is written again at the same path for each
        // case, so a cache kept from the last case would spoil them.
        render::BitmapCache cache;
        const std::string path = picture("p.png", 4, 0xFFFF0000);
        const tk::BitmapPtr first = cache.decodeFile(path);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(cache.decodeFile(path), first) << "a second bind is a lookup";
        EXPECT_EQ(cache.stats().decodes, 1u);
        EXPECT_EQ(cache.stats().hits, 1u);

        c.apply(*this, path);
        const tk::BitmapPtr second = cache.decodeFile(path);
        ASSERT_NE(second, nullptr);
        // The first bitmap is still held here, so the new one cannot have been given its address
        // and the comparison means something.
        EXPECT_NE(second, first);
        EXPECT_EQ(second->at(0, 0), 0xFF00FF00u) << "the new picture shows";
        EXPECT_EQ(first->at(0, 0), 0xFFFF0000u) << "views showing the old one keep it";
        EXPECT_EQ(cache.stats().decodes, 2u);
        // The new picture takes the place of the old under the same path; other.png was never
        // asked of the cache and is not counted.
        EXPECT_EQ(cache.files(), 1u);
        EXPECT_EQ(second->source, "file:p.png");
    }
}

TEST_F(BitmapCacheTest, missing_and_undecodable_files_give_nothing_and_are_not_read_again_unchanged) {
    render::BitmapCache cache;
    EXPECT_EQ(cache.decodeFile((dir_ / "missing.png").string()), nullptr);
    EXPECT_EQ(cache.decodeFile(dir_.string()), nullptr) << "a folder";
    EXPECT_EQ(cache.stats().decodes, 0u);

    const std::string corrupt = (dir_ / "corrupt.png").string();
    std::ofstream(corrupt, std::ios::binary) << "this is not an image\n";
    EXPECT_EQ(cache.decodeFile(corrupt), nullptr);
    EXPECT_EQ(cache.decodeFile(corrupt), nullptr);
    // The failed attempt counts as a decode and is remembered, so the second call leaves the count
    // at 1.
    EXPECT_EQ(cache.stats().decodes, 1u);

    // Mended on disk, it shows at the next bind; removed, it is forgotten.
    fs::remove(corrupt);
    picture("corrupt.png", 2, 0xFF0000FF);
    // The mended file could get the time of the corrupt one, and even its inode, so the time is
    // moved to make the change certain.
    touchLater(corrupt, 5);
    ASSERT_NE(cache.decodeFile(corrupt), nullptr);
    fs::remove(corrupt);
    EXPECT_EQ(cache.decodeFile(corrupt), nullptr);
    // A path whose file has gone loses its entry, where a corrupt file keeps one for its failure.
    EXPECT_EQ(cache.files(), 0u);
}

TEST_F(BitmapCacheTest, with_fixed_files_a_known_picture_is_answered_without_looking_at_the_disk_again) {
    render::BitmapCache cache(render::BitmapCache::DEFAULT_MAX_BYTES, render::BitmapCache::Files::Fixed);
    const std::string path = picture("p.png", 4, 0xFFFF0000);
    const std::string corrupt = (dir_ / "corrupt.png").string();
    std::ofstream(corrupt, std::ios::binary) << "this is not an image\n";
    const tk::BitmapPtr first = cache.decodeFile(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.decodeFile(corrupt), nullptr);

    // Gone from the disk, both are still answered as they were first read: the caller promised
    // the files stay.
    fs::remove(path);
    fs::remove(corrupt);
    EXPECT_EQ(cache.decodeFile(path), first);
    EXPECT_EQ(cache.decodeFile(corrupt), nullptr);
    EXPECT_EQ(cache.stats().decodes, 2u);
    // The remembered failure counts as a hit just as the picture does.
    EXPECT_EQ(cache.stats().hits, 2u);
    // A file never read is looked for as ever.
    EXPECT_EQ(cache.decodeFile((dir_ / "missing.png").string()), nullptr);
    EXPECT_EQ(cache.stats().decodes, 2u);
}

TEST_F(BitmapCacheTest, past_its_bound_the_least_recently_used_pictures_go_and_views_keep_theirs) {
    // Each picture is 100 pixels, 400 bytes; the bound holds two.
    render::BitmapCache cache(800);
    const std::string a = picture("a.png", 100, 0xFF000001);
    const std::string b = picture("b.png", 100, 0xFF000002);
    const std::string c = picture("c.png", 100, 0xFF000003);
    // Held to the end of the test, so that a later decode of the same file would show as a
    // different pointer.
    const tk::BitmapPtr shownA = cache.decodeFile(a);
    cache.decodeFile(b);
    cache.decodeFile(a);  // a is used again: b is now the oldest
    // Three pictures would be 1200 bytes against a bound of 800, so one has to go.
    cache.decodeFile(c);
    EXPECT_EQ(cache.files(), 2u);
    EXPECT_LE(cache.bytes(), cache.maxBytes());
    EXPECT_EQ(cache.decodeFile(a), shownA) << "still kept";
    const auto decodes = cache.stats().decodes;
    cache.decodeFile(b);
    EXPECT_EQ(cache.stats().decodes, decodes + 1) << "b had gone";
    EXPECT_EQ(shownA->at(99, 0), 0xFF000001u);

    // A picture larger than the whole bound is shown, not kept.
    const std::string big = picture("big.png", 300, 0xFF000004);
    EXPECT_NE(cache.decodeFile(big), nullptr);
    EXPECT_NE(cache.decodeFile(big), nullptr);
    // One decode for b and two for the big picture, whose 300 x 4 = 1200 bytes exceed the bound of
    // 800 and so leave nothing for the second call to find.
    EXPECT_EQ(cache.stats().decodes, decodes + 3);
    EXPECT_LE(cache.bytes(), cache.maxBytes());
}

TEST_F(BitmapCacheTest, a_pictures_surface_is_made_once_and_goes_when_nothing_holds_the_picture) {
    render::BitmapCache cache(800);
    const std::string a = picture("a.png", 100, 0x80FF0000);
    tk::BitmapPtr shown = cache.decodeFile(a);
    cairo_surface_t* surface = cache.surfaceFor(shown);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(cache.surfaceFor(cache.decodeFile(a)), surface);
    // The pixels and the surface made from them each take 100 x 4 bytes and both count, which
    // fills the bound of 800 exactly.
    EXPECT_EQ(cache.bytes(), 400u + 400u);
    cache.prune();
    EXPECT_EQ(cache.surfaces().size(), 1u) << "the cache still keeps the picture";

    // Two more pictures push the first out of the bound; once no view shows it, its surface goes.
    cache.decodeFile(picture("b.png", 100, 0xFF000002));
    // The test's own reference must go before the prune, since a surface stays for as long as
    // something holds its picture.
    shown.reset();
    cache.prune();
    EXPECT_EQ(cache.surfaces().size(), 0u);
    EXPECT_LE(cache.bytes(), cache.maxBytes());
}

}  // namespace
