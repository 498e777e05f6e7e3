#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Usage: scripts/test.sh [dev|asan|release]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
. scripts/build-jobs.sh
bash scripts/bootstrap.sh
jobs="$(opsui_jobs)"
if [ "$preset" = asan ]; then
  # The build runs sanitized tools too (the image generator), so the options apply to it as well.
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
cmake --preset "$preset" >/dev/null
SCRIPT_ARGS="$*" opsui_build "$preset" "$jobs"
# Tests take far less memory than compilers: as many at once as there are cores.
ctest --preset "$preset" -j "$(nproc)"
