/*
 * Sets up a folder with links that stay inside it and links that lead out, then asks a guard for
 * names of each sort. A name is judged by the place it ends up at, so dots and links are fine as
 * long as they lead back in. Reads and writes go through the same check, with a size limit on
 * reads and a flag for replacing on writes. Refusals arrive as PathError, whose kind tells a
 * refused name from a file that already exists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "viewer/FolderGuard.h"
#include "viewer/ViewerTestSupport.h"

namespace viewer::testing {
namespace {

namespace fs = std::filesystem;

class FolderGuardTest : public TestFolder {};

TEST_F(FolderGuardTest, a_name_leads_to_a_file_inside_the_folder_or_is_refused) {
    const fs::path outside = folder_.parent_path() / "outside";
    fs::create_directories(outside);
    fs::create_directories(folder_ / "sub");
    fs::create_symlink(outside, folder_ / "dir-out");
    // The target doesn't exist yet, which a symbolic link allows; it is written two lines below.
    fs::create_symlink(outside / "secret.json", folder_ / "file-out.json");
    fs::create_symlink(folder_ / "sub", folder_ / "dir-in");
    std::ofstream(outside / "secret.json") << "{}";
    const FolderGuard guard(folder_);
    struct Case {
        const char* name;
        bool inside;
    };
    const Case cases[] = {
        {"a.json", true},
        {"sub/a.json", true},
        {"./sub/../a.json", true},
        {"dir-in/a.json", true},  // a link that stays inside
        {"", false},
        {".", false},
        {"..", false},
        {"../a.json", false},
        {"sub/../../a.json", false},
        {"/etc/passwd", false},
        {"dir-out/a.json", false},
        {"file-out.json", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inside) {
            EXPECT_TRUE(guard.contains(guard.resolve(c.name)));
        } else {
            try {
                guard.resolve(c.name);
                // Reached when resolve returns without throwing, so a name let through fails the
                // test.
                ADD_FAILURE() << "resolved";
            } catch (const PathError& e) {
                EXPECT_EQ(e.kind(), PathError::Kind::Refused) << e.what();
            }
        }
    }
    EXPECT_THROW(guard.read("file-out.json", 1000), PathError);
    // Replacing is allowed here, so the error comes from where the link leads and not from the
    // file being there.
    EXPECT_THROW(guard.write("file-out.json", "x", true), PathError);
    EXPECT_EQ(std::ifstream(outside / "secret.json").get(), '{') << "the file outside is untouched";
}

TEST_F(FolderGuardTest, reading_and_writing_keep_to_their_limits) {
    const FolderGuard guard(folder_);
    guard.write("a.json", "12345", false);
    // The limit is inclusive: five bytes pass at 5 and are refused at 4, not cut short.
    EXPECT_EQ(guard.read("a.json", 5), "12345");
    try {
        guard.read("a.json", 4);
        ADD_FAILURE() << "read past the limit";
    } catch (const PathError& e) {
        EXPECT_EQ(e.kind(), PathError::Kind::Refused);
    }
    try {
        guard.write("a.json", "x", false);
        ADD_FAILURE() << "overwrote";
    } catch (const PathError& e) {
        EXPECT_EQ(e.kind(), PathError::Kind::Exists);
    }
    // Replaces the whole content: the read gives "x", with nothing left of "12345".
    guard.write("a.json", "x", true);
    EXPECT_EQ(guard.read("a.json", 5), "x");
    EXPECT_THROW(guard.read("sub", 5), PathError) << "no such folder's file";
    fs::create_directories(folder_ / "dir");
    EXPECT_THROW(guard.read("dir", 5), PathError) << "a folder is no file";
    EXPECT_THROW(FolderGuard(folder_ / "missing"), PathError);
}

}  // namespace
}  // namespace viewer::testing
