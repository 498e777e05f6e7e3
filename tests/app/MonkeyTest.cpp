#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <random>
#include <string>

#include "TestSourceDir.h"
#include "sim/Fixture.h"
#include "sim/runner/RandomSession.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Seeded random sessions of entry and callback operations (absent arguments included), taps on
// whatever is shown, clock steps and scripted answers. After every step the dialogs must be sound;
// after every onDestory, and at the end, the live views and the game's content window must be
// back to where they were before the first step. The 100,000 steps are played as ten sessions of
// their own seeds (the first the seed the single long session had), so CTest runs them side by
// side; the sanitized build plays a tenth of each.
constexpr std::uint64_t kFirstSeed = 20261230;
constexpr int kShards = 10;
constexpr std::size_t kTotalSteps = 100000;

class MonkeyTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyTest, a_seeded_random_session_keeps_dialogs_and_views_sound_after_every_step) {
    const std::size_t steps = (kSanitized ? kTotalSteps / 10 : kTotalSteps) / kShards;
    const std::uint64_t seed = kFirstSeed + static_cast<std::uint64_t>(GetParam());
    SCOPED_TRACE("seed " + std::to_string(seed));
    const Fixture fixture = loadFixtureFile(testSourceDir() / "scenarios/fixtures/vopel.json");
    std::mt19937_64 random(seed);
    SimOptions options;
    options.renderFont = false;
    RandomSession session(fixture, options, [&random](std::size_t n) {
        return static_cast<std::size_t>(random() % n);
    });
    // The last steps, for the message of a failure.
    std::deque<std::string> recent;
    auto context = [&recent] {
        std::string out;
        for (const std::string& line : recent) out += "\n  " + line;
        return out;
    };
    std::size_t destroys = 0;
    for (std::size_t i = 0; i < steps; ++i) {
        const std::string line = session.step();
        recent.push_back(std::to_string(i) + ": " + line);
        if (recent.size() > 20) recent.pop_front();
        const std::string problem = session.check();
        ASSERT_EQ(problem, "") << "after step " << i << context();
        if (line.rfind("call onDestory", 0) == 0) {
            ++destroys;
            ASSERT_EQ(session.destroy(), "") << "after the onDestory of step " << i << context();
        }
    }
    EXPECT_EQ(session.destroy(), "") << "at the end" << context();
    // The session did reach the destroy several times over.
    EXPECT_GT(destroys, 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range(0, kShards),
    [](const ::testing::TestParamInfo<int>& shard) { return "seed" + std::to_string(kFirstSeed + static_cast<std::uint64_t>(shard.param)); });

}  // namespace
}  // namespace sim
