#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "module/logging/CallStack.h"

namespace opsui {
namespace {

// A trace read once leaves the process's debug information open for the next; one taken later
// through a library loaded since must still name that library's frames.
TEST(CallStackTest, a_trace_through_a_library_loaded_after_an_earlier_trace_names_its_frames) {
    ASSERT_FALSE(CallStack::capture(4).empty());
    const char* build = std::getenv("OPSUI_BUILD_DIR");
    ASSERT_NE(build, nullptr);
    const std::string path = std::string(build) + "/tests/module/libopsui_traced_library.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    using Call = void (*)(void (*)(void*), void*);
    const auto call = reinterpret_cast<Call>(dlsym(library, "opsuiTracedLibraryCall"));
    ASSERT_NE(call, nullptr) << dlerror();
    std::vector<StackFrame> frames;
    call([](void* out) { *static_cast<std::vector<StackFrame>*>(out) = CallStack::capture(4); }, &frames);
    dlclose(library);

    bool named = false;
    for (const StackFrame& f : frames) named = named || (f.function == "opsuiTracedLibraryCall" && f.file == "TracedLibrary.cpp");
    std::string seen;
    for (const StackFrame& f : frames) seen += f.file + ":" + std::to_string(f.line) + " " + f.function + "\n";
    EXPECT_TRUE(named) << seen;
}

}  // namespace
}  // namespace opsui
