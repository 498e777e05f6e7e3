/*
 * Checks that a run does not write or read through symbolic links that lead out of its folder. The
 * fixture sets up a second folder beside the output folder with a file in it, and the tests plant
 * links to it before they play a scenario. Afterwards they look at the status, the error and what
 * is on disk on both sides.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ScenarioRunnerFixture.h"

namespace sim::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A file that cannot be opened gives an empty text, so a deleted victim fails the comparison with
// "keep me" as a changed one does.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder beside the output folder standing for anywhere else on the machine, with a file the
// outputs must not reach.
class OutputLinksTest : public ScenarioRunnerFixture {
protected:
    // The base goes first because out_ is used right after it. Leftovers of a broken-off run are
    // cleared, and out_ is made here since the tests put links in it before any play.
    void SetUp() override {
        ScenarioRunnerFixture::SetUp();
        elsewhere_ = out_.parent_path() / (out_.filename().string() + "-elsewhere");
        fs::remove_all(elsewhere_);
        fs::create_directories(elsewhere_);
        std::ofstream(elsewhere_ / "victim") << "keep me";
        fs::create_directories(out_);
    }
    void TearDown() override {
        fs::remove_all(elsewhere_);
        ScenarioRunnerFixture::TearDown();
    }

    fs::path elsewhere_;
};

TEST_F(OutputLinksTest, an_output_whose_name_is_a_link_is_refused_and_the_file_it_points_at_is_kept) {
    struct Case {
        const char* linked;  // the output's file name in the output folder
        const char* steps;
    };
    const Case cases[] = {
        {"transcript.jsonl", "[]"},
        {"s.png", R"([{"screenshot": "s"}])"},
        {"d.json", R"([{"dump": "d"}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.linked);
        // remove_all deletes a link itself and does not follow it, so the victim outlives the
        // clearing between cases.
        fs::remove_all(out_);
        fs::create_directories(out_);
        fs::create_symlink(elsewhere_ / "victim", out_ / c.linked);
        const RunResult r = play(c.steps);
        // ProgramFailed, not ScenarioInvalid: the steps are valid and the fault lies in the output
        // folder. The link must also still be there afterwards, neither replaced nor deleted.
        EXPECT_EQ(r.status, RunStatus::ProgramFailed) << r.error;
        EXPECT_THAT(r.error, HasSubstr(c.linked));
        EXPECT_EQ(contents(elsewhere_ / "victim"), "keep me");
        EXPECT_TRUE(fs::is_symlink(out_ / c.linked));
    }
}

TEST_F(OutputLinksTest, a_golden_reached_through_a_linked_folder_is_neither_recorded_nor_read) {
    const std::string steps = R"([{"screenshot": "s", "golden": "golden/s.png"}])";
    fs::create_symlink(elsewhere_, out_ / "golden");
    // Recording comes first, while s.png does not exist, so its absence afterwards shows that
    // nothing was written. The compare pass then puts one there to be found.
    for (const bool record : {true, false}) {
        SCOPED_TRACE(record ? "--record" : "compare");
        if (!record) fs::copy_file(elsewhere_ / "victim", elsewhere_ / "s.png");
        base_.record = record;
        const RunResult r = play(steps);
        EXPECT_EQ(r.status, RunStatus::ScenarioInvalid);
        EXPECT_THAT(r.error, HasSubstr("steps[0].golden: the golden golden/s.png leads outside the scenario's folder"));
        // Nothing was written there, nor copied from there beside the screenshot.
        EXPECT_EQ(fs::exists(elsewhere_ / "s.png"), !record);
        EXPECT_FALSE(fs::exists(out_ / "s-golden.png"));
    }
    // A link that stays inside the folder is followed.
    fs::remove(out_ / "golden");
    fs::create_directories(out_ / "pictures");
    fs::create_directory_symlink(out_ / "pictures", out_ / "golden");
    // Record before compare: the second play needs the golden that the first wrote through the
    // link into pictures.
    base_.record = true;
    EXPECT_EQ(play(steps).status, RunStatus::Ok) << lines_;
    EXPECT_TRUE(fs::exists(out_ / "pictures" / "s.png"));
    base_.record = false;
    EXPECT_EQ(play(steps).status, RunStatus::Ok) << lines_;
}

}  // namespace
}  // namespace sim::testing
