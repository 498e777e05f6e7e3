#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Usage: scripts/test.sh [dev|asan|release]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
. scripts/build-jobs.sh
bash scripts/bootstrap.sh
jobs="$(opsui_jobs)"
# A sanitized build needs no options in the environment: every program carries its own
# (cmake/SanitizerDefaults.cpp), the image generator the build runs included.
cmake --preset "$preset" >/dev/null
SCRIPT_ARGS="$*" opsui_build "$preset" "$jobs"
# Tests take far less memory than compilers: as many at once as there are cores.
ctest --preset "$preset" -j "$(nproc)"
