// A host's whole conversation with the C interface from fuzzed text: the first line is the host's
// store as its read_data gives it, every further line one call ("call OP ARGS_JSON", "touch
// ACTION X Y", "advance MS", "find TARGET_JSON", "image VIEW W H STRIDE", "list", "bitmap N";
// "<resourceDir>" stands for the instance's folder of images). Whatever the text, every call
// returns a status, and a refusal says why.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzImageSet.h"
#include "opsui/opsui.h"
#include "render/BitmapCache.h"
#include "sim/SimEnvironment.h"

namespace {

struct Host {
    std::string store;
    std::vector<opsui_view> views;
};

// OPSUI_FUZZ_TRACE=1 prints every refused line with its reason, for replaying an input by hand.
void check(opsui_status status, const std::string& line) {
    static const bool trace = std::getenv("OPSUI_FUZZ_TRACE") != nullptr;
    if (status == OPSUI_OK) return;
    if (trace) std::cerr << line.substr(0, 120) << " -> " << status << ": " << opsui_last_error() << "\n";
    if (status < OPSUI_ERROR_ARGUMENT || status > OPSUI_ERROR_LIMIT || opsui_last_error()[0] == '\0') {
        std::cerr << "status " << status << " without a reason after: " << line << "\n";
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path images = fuzzImageSet("opsui-fuzz-capi-images");
    static const std::string imagesText = images.string();
    // Every instance reads the same unchanging pictures: decoded once for the process, not once
    // an input (decoding them took three quarters of an input's time).
    static const bool shared = [] {
        sim::SimEnvironment::shareBitmapCache(std::make_shared<render::BitmapCache>());
        return true;
    }();
    (void)shared;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Host host;
    std::getline(in, host.store);

    opsui_host table{};
    table.abi_version = OPSUI_ABI_VERSION;
    table.user = &host;
    table.read_data = [](void* user, const char* name) -> const char* {
        return name[0] == 'h' ? static_cast<Host*>(user)->store.c_str() : "\"1\"";
    };
    table.load_image = [](void* user, const char*, opsui_view view, const char*) {
        if (view) static_cast<Host*>(user)->views.push_back(view);
    };
    const opsui_options options{OPSUI_ABI_VERSION, 1136, 640, 2.0, imagesText.c_str()};
    opsui_instance module = 0;
    if (opsui_create(&table, &options, &module) != OPSUI_OK) {
        std::cerr << "create: " << opsui_last_error() << "\n";
        std::abort();
    }
    std::string line;
    int lines = 0;
    while (std::getline(in, line) && ++lines <= 64) {
        for (std::size_t at = line.find("<resourceDir>"); at != std::string::npos; at = line.find("<resourceDir>", at)) {
            line.replace(at, 13, imagesText);
            at += imagesText.size();
        }
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        std::string rest;
        std::getline(words, rest);
        if (verb == "call") {
            std::istringstream parts(rest);
            std::string op;
            parts >> op;
            std::string args;
            std::getline(parts, args);
            const char* result = nullptr;
            check(opsui_call(module, op.c_str(), args.c_str(), &result), line);
        } else if (verb == "touch") {
            int action = 0;
            float x = 0, y = 0;
            std::istringstream(rest) >> action >> x >> y;
            check(opsui_touch(module, action, x, y), line);
        } else if (verb == "advance") {
            long long ms = 0;
            std::istringstream(rest) >> ms;
            check(opsui_advance(module, ms), line);
        } else if (verb == "find") {
            opsui_rect bounds;
            opsui_view view = 0;
            check(opsui_find_view(module, rest.c_str(), &bounds, &view), line);
            if (view) host.views.push_back(view);
        } else if (verb == "image" && !host.views.empty()) {
            unsigned pick = 0;
            int w = 0, h = 0, stride = 0;
            std::istringstream(rest) >> pick >> w >> h >> stride;
            std::vector<std::uint8_t> pixels(64 * 64 * 4, 0x80);
            // A picture within the buffer, as a host's own loader would hand it.
            if (w > 64 || h > 64 || stride > 256) continue;
            check(opsui_set_image(module, host.views[pick % host.views.size()], pixels.data(), w, h, stride), line);
        } else if (verb == "list") {
            const char* json = nullptr;
            check(opsui_display_list(module, &json), line);
        } else if (verb == "bitmap") {
            long long index = 0;
            std::istringstream(rest) >> index;
            opsui_frame bitmap;
            check(opsui_display_list_bitmap(module, index, &bitmap), line);
        }
    }
    if (opsui_destroy(module) != OPSUI_OK) std::abort();
    return 0;
}
