# Per-target warning flags; warnings become errors only when OPSUI_WERROR is on (dev preset, CI).
function(opsui_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
  # GCC 12 reports overlapping copies inside std::string's assignment of a short literal once it
  # inlines it at -O3 (a false report of that compiler, GCC bug 105329, mended in 13): every
  # release build printed it for the module's files.
  target_compile_options(${target} PRIVATE
    "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>")
  if(OPSUI_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # Every program carries the sanitizers' defaults and leak suppressions; a sanitized build then
  # runs as it is, and its status 4 means a report.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp")
  endif()
endfunction()

# The heaviest targets compile their files a few at a time, each batch in one compiler, so that the
# templates the files share (the JSON library, GoogleTest, the host's records and views) are
# instantiated and optimised once a batch instead of once a file. BATCH keeps each compiler near
# the time of the slowest single files, so the build stays as parallel as before.
# -DOPSUI_UNITY_BUILD=OFF compiles each file alone, which rebuilds faster after touching one file.
function(opsui_unity_build target batch)
  if(OPSUI_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()

# A library made of every .cpp below its folder, with includes absolute from src/.
function(opsui_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    # A layer whose code has not been written yet still links, so its dependents build.
    set(sources "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/opsui>)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  opsui_warnings(${name})
  opsui_library_debug_info(${name})
endfunction()

# Flags held in a cache variable (a list as typed on a command line), given to a target in a
# RelWithDebInfo build only.
function(opsui_relwithdebinfo_options target variable)
  separate_arguments(flags NATIVE_COMMAND "${${variable}}")
  target_compile_options(${target} PRIVATE "$<$<CONFIG:RelWithDebInfo>:${flags}>")
endfunction()

# The debug information of the tests' and benchmarks' own files in a RelWithDebInfo build (the
# dev preset): line tables, so failures and backtraces name their lines, as in the libraries they
# test (OPSUI_LIBRARY_DEBUG_FLAGS below). Full information on the test files nearly doubles their compile
# time and adds about 200 MB to each compiler; -DOPSUI_TEST_DEBUG_FLAGS=-g gives it back for a
# session in the debugger.
set(OPSUI_TEST_DEBUG_FLAGS "-g1" CACHE STRING "Debug flags of the test and benchmark files in RelWithDebInfo builds")

function(opsui_test_debug_info target)
  opsui_relwithdebinfo_options(${target} OPSUI_TEST_DEBUG_FLAGS)
endfunction()

# The debug information of the libraries, the C interface's objects and opsui-sim in a
# RelWithDebInfo build (the dev preset): line tables and inlined calls, which is all the module's
# call-site traces read of a frame (the behaviour record and the tests come out the same), and no
# variables or types. Full information took a third of each file's compile time and, in the
# simulator's files, 200 MB of the compiler, spent on the JSON library's templates: it held the
# runner's files past 600 MB. The release preset keeps -g; -DOPSUI_LIBRARY_DEBUG_FLAGS=-g gives it
# back to a dev build for a session in the debugger.
set(OPSUI_LIBRARY_DEBUG_FLAGS "-g1" CACHE STRING "Debug flags of the libraries and programs in RelWithDebInfo builds")

function(opsui_library_debug_info target)
  opsui_relwithdebinfo_options(${target} OPSUI_LIBRARY_DEBUG_FLAGS)
endfunction()

# Files that held a compiler past 600 MB at -O2 -g, the most a shared machine's job may take:
# GCC collects its garbage more often while it compiles them (at each tenth of growth instead of
# each doubling), which takes about a third longer for those files and changes nothing of what it
# writes. Call it in the folder whose target compiles the files.
function(opsui_lean_memory)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:GNU>:--param=ggc-min-expand=10>")
endfunction()

# The optimisation of the tests' own files in a RelWithDebInfo build: what a test file holds is
# its cases, their checks and the harnesses' templates, whose optimisation at -O2 took a third of
# the file's compile time and saved nothing measurable of the suite's run time, which is spent in
# the libraries (they keep -O2). Benchmarks keep the libraries' level.
set(OPSUI_TEST_OPT_FLAGS "-Og" CACHE STRING "Optimisation of the test files in RelWithDebInfo builds")

function(opsui_test_optimisation target)
  opsui_relwithdebinfo_options(${target} OPSUI_TEST_OPT_FLAGS)
endfunction()

# Headers every file of a test target would otherwise parse on its own: GoogleTest and the
# standard library, and for the tests over the simulated host the JSON library and the host,
# compiled once into one precompiled header shared by those targets. CMAKE_DISABLE_PRECOMPILE_HEADERS
# turns them off (the fuzz preset, whose flags force-include a header of their own).
set(OPSUI_TEST_PCH_HEADERS
  <gtest/gtest.h> <gmock/gmock.h>
  <algorithm> <filesystem> <fstream> <functional> <map> <memory> <optional> <set> <sstream>
  <stdexcept> <string> <vector>)
set(OPSUI_SIM_TEST_PCH_HEADERS ${OPSUI_TEST_PCH_HEADERS}
  <nlohmann/json.hpp> "${PROJECT_SOURCE_DIR}/src/sim/SimHost.h"
  "${PROJECT_SOURCE_DIR}/src/sim/runner/ScenarioRunner.h")

# ccache caches a file compiled with a precompiled header only when told that the header's macros
# and __DATE__/__TIME__ need not be checked; without it every such file is compiled afresh.
function(opsui_pch_through_ccache target)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "(^|/)ccache$")
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endfunction()

# Headers most files of a library include (the standard library, the toolkit's views, the JSON
# library and the simulated host), parsed once per library into a precompiled header instead of
# once per file: in the simulator's library they were half of each file's compile time.
set(OPSUI_LIBRARY_PCH_STD <algorithm> <cstdint> <functional> <map> <memory> <optional> <stdexcept>
  <string> <string_view> <utility> <vector>)

function(opsui_library_precompiled_headers target)
  opsui_pch_through_ccache(${target})
  target_precompile_headers(${target} PRIVATE ${OPSUI_LIBRARY_PCH_STD} ${ARGN})
endfunction()

# The tests over the simulated host (those linking opsui_sim, directly or through the viewer or
# the C interface) share the first such target's precompiled header; the others have their own.
function(opsui_test_precompiled_headers target)
  set(sim_deps opsui_sim opsui_viewer opsui_capi)
  set(over_sim FALSE)
  foreach(dep ${ARGN})
    if(dep IN_LIST sim_deps)
      set(over_sim TRUE)
    endif()
  endforeach()
  opsui_pch_through_ccache(${target})
  if(NOT over_sim)
    target_precompile_headers(${target} PRIVATE ${OPSUI_TEST_PCH_HEADERS})
    return()
  endif()
  # The header is made by a target of its own, compiled as the tests are, so that the targets
  # sharing it wait for it alone and not for a whole test program.
  if(NOT TARGET opsui_sim_test_pch)
    add_library(opsui_sim_test_pch OBJECT "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
    target_link_libraries(opsui_sim_test_pch PRIVATE opsui_sim GTest::gtest GTest::gmock)
    target_include_directories(opsui_sim_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    opsui_warnings(opsui_sim_test_pch)
    opsui_test_debug_info(opsui_sim_test_pch)
    opsui_test_optimisation(opsui_sim_test_pch)
    opsui_pch_through_ccache(opsui_sim_test_pch)
    target_precompile_headers(opsui_sim_test_pch PRIVATE ${OPSUI_SIM_TEST_PCH_HEADERS})
    # Making this header took its compiler to 601 MB; collecting garbage at each 30 % of growth
    # keeps it near 550 MB for about a sixth more time on this one step.
    target_compile_options(opsui_sim_test_pch PRIVATE "$<$<CXX_COMPILER_ID:GNU>:--param=ggc-min-expand=30>")
  endif()
  target_precompile_headers(${target} REUSE_FROM opsui_sim_test_pch)
endfunction()

# A GoogleTest executable made of every .cpp in the calling folder, registered with CTest.
function(opsui_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  opsui_warnings(${name})
  opsui_test_debug_info(${name})
  opsui_test_optimisation(${name})
  opsui_test_precompiled_headers(${name} ${ARG_DEPS})
  # Each build tree keeps its tests' scratch files to itself (TMPDIR), so two trees testing at
  # once, or a test run beside a demo, never write into each other's folders. The environment is
  # set on the discovered tests by a script of its own: handed through gtest_discover_tests, a
  # list of variables would reach only its first entry.
  file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/test-tmp")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_LIST ${name}_tests)
  set(env_script "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${env_script}"
    "set_tests_properties(\${${name}_tests} PROPERTIES ENVIRONMENT "
    "\"OPSUI_SOURCE_DIR=${PROJECT_SOURCE_DIR};OPSUI_BUILD_DIR=${PROJECT_BINARY_DIR};"
    "TMPDIR=${PROJECT_BINARY_DIR}/test-tmp\")\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${env_script}")
endfunction()
