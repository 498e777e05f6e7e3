#pragma once
// A fixture that gives each test a folder of its own in the build tree's scratch directory
// (TMPDIR), made before the test and removed with everything in it after.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>

namespace render::test {

class ScratchFolderTest : public ::testing::Test {
protected:
    /// `prefix` starts the folder's name; the process and the test name follow.
    explicit ScratchFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}

    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               (prefix_ + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;

private:
    std::string prefix_;
};

}  // namespace render::test
