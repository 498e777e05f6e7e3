// The interface cannot drift from the module: every bundled scenario, played once with the module
// linked directly and once through the C interface, writes the same transcript byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "CPathModule.h"
#include "TestSourceDir.h"
#include "sim/runner/ScenarioRunner.h"

namespace {

namespace fs = std::filesystem;

// Directory iteration has no set order, so the paths are sorted to keep the order of the test
// instances the same from run to run. Both directories have to exist, because the iterator throws
// on a missing one.
std::vector<fs::path> scenarioFiles() {
    std::vector<fs::path> out;
    for (const fs::path& dir : {testSourceDir() / "scenarios", testSourceDir() / "tests" / "scenarios"}) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() == ".json") out.push_back(entry.path());
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

class CPathTranscriptTest : public ::testing::TestWithParam<fs::path> {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. The part after it
        // names the folder above "scenarios", so tests/scenarios/a.json gets tests/a and does not
        // collide with an a.json from the other directory.
        out_ = fs::temp_directory_path() / ("opsui-capi-tests-" + std::to_string(::getpid())) /
               GetParam().parent_path().parent_path().filename() / GetParam().stem();
        fs::remove_all(out_);
    }
    void TearDown() override { fs::remove_all(out_); }

    // The name picks a subdirectory of its own for the run, so the second run does not write over
    // the first. What the runner printed is appended to the log, which the assertions show on
    // failure.
    sim::RunResult play(const std::string& name, sim::ModuleLoader loader, std::string& log) {
        sim::RunOptions options;
        options.outDir = out_ / name;
        options.loadModule = std::move(loader);
        std::ostringstream out;
        std::ostringstream err;
        sim::RunResult result = sim::ScenarioRunner::runFile(GetParam(), options, out, err);
        log += out.str() + err.str();
        return result;
    }

    fs::path out_;
};

TEST_P(CPathTranscriptTest, playing_through_the_c_interface_writes_the_direct_transcript) {
    std::string log;
    const sim::RunResult direct = play("direct", sim::defaultModuleLoader(), log);
    const sim::RunResult viaC = play("c", capi_test::cPathModuleLoader(), log);
    // Two empty transcripts would compare equal without proving anything.
    ASSERT_FALSE(direct.transcriptText().empty()) << log;
    EXPECT_EQ(viaC.status, direct.status) << log;
    EXPECT_EQ(viaC.stepsRun, direct.stepsRun) << log;
    EXPECT_EQ(viaC.expectationsFailed, direct.expectationsFailed) << log;
    // Line by line first, so a difference is shown where it begins.
    std::istringstream a(direct.transcriptText());
    std::istringstream b(viaC.transcriptText());
    std::string lineA;
    std::string lineB;
    for (int n = 1; std::getline(a, lineA); ++n) {
        ASSERT_TRUE(std::getline(b, lineB)) << "the C path's transcript ends before line " << n;
        ASSERT_EQ(lineB, lineA) << "line " << n;
    }
    // The loop stops at the last direct line, so extra lines from the C path are caught here.
    EXPECT_EQ(viaC.transcriptText(), direct.transcriptText());
}

INSTANTIATE_TEST_SUITE_P(EveryBundledScenario, CPathTranscriptTest, ::testing::ValuesIn(scenarioFiles()),
    [](const ::testing::TestParamInfo<fs::path>& param) {
        const bool ofTests = param.param.parent_path().parent_path().filename() == "tests";
        std::string name = (ofTests ? "tests_" : "bundled_") + param.param.stem().string();
        std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

}  // namespace
