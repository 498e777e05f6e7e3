// In a build with the address or undefined-behaviour sanitizer, a report ends the program with
// status 4, so that it cannot pass for a failed expectation (1), an invalid scenario (2) or a
// program failure (3). The sanitizers read these defaults before the environment's options, so
// ASAN_OPTIONS or UBSAN_OPTIONS can still change them. Without a sanitizer nothing calls them.

extern "C" {

// Names and linkage are the sanitizer runtimes' own.
// NOLINTBEGIN(readability-identifier-naming)
const char* __asan_default_options();
const char* __ubsan_default_options();
const char* __lsan_default_options();

__attribute__((used, visibility("default"))) const char* __asan_default_options() { return "exitcode=4"; }
__attribute__((used, visibility("default"))) const char* __ubsan_default_options() { return "exitcode=4"; }
__attribute__((used, visibility("default"))) const char* __lsan_default_options() { return "exitcode=4"; }
// NOLINTEND(readability-identifier-naming)

}
