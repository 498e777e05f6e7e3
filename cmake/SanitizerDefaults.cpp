// Compiled into every executable of the project (see opsui_warnings): what the sanitizer runtimes
// read from the program itself, so that a sanitized build needs nothing in the environment.
//
// A report ends the program with status 4, so that it cannot pass for a failed expectation (1),
// an invalid scenario (2) or a program failure (3). The system libraries that keep caches for the
// life of the process (font configuration, type systems, shaping caches) report them as leaks at
// exit; they are not ours, and are suppressed here. The sanitizers read these defaults before
// the environment's options, so ASAN_OPTIONS, UBSAN_OPTIONS or LSAN_OPTIONS can still change
// them. Without a sanitizer nothing calls them.

extern "C" {

// Names and linkage are the sanitizer runtimes' own.
// NOLINTBEGIN(readability-identifier-naming)
const char* __asan_default_options();
const char* __ubsan_default_options();
const char* __lsan_default_options();
const char* __lsan_default_suppressions();

__attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "exitcode=4:detect_leaks=1";
}
__attribute__((used, visibility("default"))) const char* __ubsan_default_options() {
    return "exitcode=4:print_stacktrace=1:halt_on_error=1";
}
__attribute__((used, visibility("default"))) const char* __lsan_default_options() {
    return "exitcode=4:print_suppressions=0";
}
__attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libcairo.so\n"
           "leak:libfreetype.so\n";
}
// NOLINTEND(readability-identifier-naming)

}
