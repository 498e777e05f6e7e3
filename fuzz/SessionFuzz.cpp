// Whole sessions from fuzzed bytes: each byte picks the next choice of a random session (entry
// operations in any order with absent arguments, taps, clock steps, answers). After every step
// the dialogs must be sound, and after onDestory the views must be back to where they began.
// The fixture, the image set, the decoded pictures and the host's package are made once per
// process; each session gets a host and a module of its own. With SESSION_FUZZ_PRINT set, each
// input's steps and the host's transcript lines go to the standard output: replaying inputs alone
// and after others shows that a session depends on its input alone.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "FuzzImageSet.h"
#include "render/BitmapCache.h"
#include "sim/Fixture.h"
#include "sim/runner/RandomSession.h"

namespace {

// The trace of a failed call runs on below this target into the fuzzer's own frames, and those
// differ between an input's run and the fuzzer's second run of it that looks for leaks: printed,
// a trace stops at the target, so that what is printed is the session's alone.
std::string sessionOnly(std::string line) {
    static const std::string target = "in function LLVMFuzzerTestOneInput";
    for (std::size_t at = line.find(target); at != std::string::npos; at = line.find(target, at)) {
        at += target.size();
        const std::size_t end = line.find('"', at);  // where the text holding the trace ends
        line.erase(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const sim::Fixture fixture = sim::loadFixtureFile(OPSUI_SOURCE_DIR "/scenarios/fixtures/vopel.json");
    std::size_t at = 0;
    auto choose = [&](std::size_t n) -> std::size_t {
        if (at >= size) return 0;
        return data[at++] % n;
    };
    // Every session reads the same image set as it is.
    static const std::filesystem::path images = fuzzImageSet("opsui-fuzz-session-images");
    // One cache of decoded pictures for every session: the files never change, and decoding the
    // image set again for each input would cost more than the session itself; nothing rewrites
    // the set while the process runs, so a bind does not stat its file either.
    static const auto bitmaps =
        std::make_shared<render::BitmapCache>(render::BitmapCache::DEFAULT_MAX_BYTES, render::BitmapCache::Files::Fixed);
    sim::SimOptions options;
    options.renderFont = false;
    options.resourceDir = images;
    options.bitmaps = bitmaps;
    sim::RandomSession session(fixture, options, choose);
    std::string log;
    static const bool print = std::getenv("SESSION_FUZZ_PRINT") != nullptr;
    if (print) session.listen([&log](const std::string& line) { log += sessionOnly(line) + "\n"; });
    while (at < size) {
        log += session.step() + "\n";
        const std::string problem = session.check();
        if (!problem.empty()) {
            std::cerr << log << "broken after step " << session.steps() << ": " << problem << "\n";
            std::abort();
        }
    }
    const std::string left = session.destroy();
    if (!left.empty()) {
        std::cerr << log << "after onDestory: " << left << "\n";
        std::abort();
    }
    if (print) std::cout << "session of " << size << " bytes\n" << log << std::flush;
    return 0;
}
