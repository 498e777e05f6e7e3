/*
 * Provides the least work a screenshot could cost, as an empty 1920 x 1080 frame and a plain file
 * write, each repeated in the timed loop.
 */
#include "support/ScreenshotFloors.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "render/Renderer.h"

namespace bench {

std::filesystem::path scratchFile(const std::string& name) {
    // The process id keeps benchmarks running at the same time from writing to one another's
    // files.
    return std::filesystem::temp_directory_path() / ("opsui-bench-" + std::to_string(::getpid()) + "-" + name);
}

void floorClearFrame(benchmark::State& state) {
    render::Renderer renderer;
    for (auto _ : state) renderer.drawFrame({}, 1920, 1080);
}

void floorWriteBytes(benchmark::State& state, std::size_t bytes) {
    const std::vector<char> data(bytes, 'x');
    const auto file = scratchFile("raw.bin");
    for (auto _ : state) {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        if (!f || std::fwrite(data.data(), 1, data.size(), f) != data.size()) state.SkipWithError("cannot write");
        if (f) std::fclose(f);
    }
    std::filesystem::remove(file);
}

}  // namespace bench
