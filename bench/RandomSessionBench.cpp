// Whole random sessions as the session fuzzer plays them: a host and a module made, 64 choices of
// calls, taps, clock steps and answers, onDestory and the check that everything went back. The
// fixture, the image set and the decoded pictures are made once, as in the fuzzer; the sessions are
// the fuzzer's committed corpus, each input cut to the 64 bytes a fuzzing run allows, played in
// turn. Beside it its floor: as many plain views built and laid out as a session made on average,
// and nothing else.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "render/BitmapCache.h"
#include "render/DefaultImageSet.h"
#include "sim/Fixture.h"
#include "sim/SimHost.h"
#include "sim/runner/RandomSession.h"
#include "support/LoadedModule.h"
#include "support/ViewFloor.h"

namespace {

using bench::ScreenWork;
using bench::ViewFloor;

constexpr std::size_t CHOICES = 64;

const sim::Fixture& fixture() {
    static const sim::Fixture f = sim::loadFixtureFile(OPSUI_SOURCE_DIR "/scenarios/fixtures/vopel.json");
    return f;
}

std::filesystem::path imageSet() {
    if (render::isCurrentImageSet(OPSUI_IMAGE_SET_DIR)) return OPSUI_IMAGE_SET_DIR;
    static const std::filesystem::path dir = [] {
        const auto d = std::filesystem::temp_directory_path() / "opsui-bench-session-images";
        if (!render::isCurrentImageSet(d)) {
            std::filesystem::create_directories(d);
            render::writeImageSet(d);
        }
        return d;
    }();
    return dir;
}

// The corpus's inputs, in the order of their names.
const std::vector<std::vector<std::uint8_t>>& corpus() {
    static const std::vector<std::vector<std::uint8_t>> inputs = [] {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(OPSUI_SOURCE_DIR "/fuzz/corpus/SessionFuzz")) {
            if (e.is_regular_file()) files.push_back(e.path());
        }
        std::sort(files.begin(), files.end());
        std::vector<std::vector<std::uint8_t>> out;
        for (const auto& f : files) {
            std::ifstream in(f, std::ios::binary);
            std::vector<std::uint8_t> bytes(CHOICES);
            in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            bytes.resize(static_cast<std::size_t>(in.gcount()));
            out.push_back(std::move(bytes));
        }
        if (out.empty()) throw std::runtime_error("no session corpus");
        return out;
    }();
    return inputs;
}

void playSession(const std::vector<std::uint8_t>& bytes, const std::shared_ptr<render::BitmapCache>& bitmaps) {
    std::size_t at = 0;
    sim::SimOptions options;
    options.renderFont = false;
    options.resourceDir = imageSet();
    options.bitmaps = bitmaps;
    sim::RandomSession session(fixture(), options, [&](std::size_t n) -> std::size_t {
        return at < bytes.size() ? bytes[at++] % n : 0;
    });
    while (at < bytes.size()) {
        benchmark::DoNotOptimize(session.step());
        if (!session.check().empty()) throw std::runtime_error("a random session broke");
    }
    if (!session.destroy().empty()) throw std::runtime_error("a random session left views behind");
}

void randomSessions(benchmark::State& state) {
    const auto bitmaps = std::make_shared<render::BitmapCache>();
    const auto& sessions = corpus();
    // Every picture decoded once before the timing, as a fuzzer's process has after its first inputs.
    for (const auto& s : sessions) playSession(s, bitmaps);
    ScreenWork total;
    std::size_t next = 0;
    for (auto _ : state) {
        const ScreenWork w = ViewFloor::measure([&] { playSession(sessions[next], bitmaps); });
        next = (next + 1) % sessions.size();
        total.made += w.made;
        total.allocations += w.allocations;
        total.heapBytes += w.heapBytes;
    }
    // Per session, averaged over the sessions played.
    const auto n = static_cast<long>(state.iterations());
    ScreenWork average;
    average.made = n ? total.made / n : 0;
    average.allocations = n ? total.allocations / n : 0;
    average.heapBytes = n ? total.heapBytes / n : 0;
    ViewFloor::setCounters(state, average);
}

void floorViews(benchmark::State& state, long views) {
    bench::LoadedModule loaded(fixture(), sim::SimOptions{imageSet(), false});
    ViewFloor::run(state, *loaded.ctx(), views);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto us = benchmark::kMicrosecond;
    // The floor builds as many views as the sessions make on average.
    long made = 0;
    {
        const auto bitmaps = std::make_shared<render::BitmapCache>();
        for (const auto& s : corpus()) made += ViewFloor::measure([&] { playSession(s, bitmaps); }).made;
    }
    benchmark::RegisterBenchmark("BM_RandomSession", randomSessions)->Unit(us);
    benchmark::RegisterBenchmark("BM_FloorRandomSession", floorViews, made / static_cast<long>(corpus().size()))->Unit(us);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
