#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Usage: scripts/test.sh [dev|asan|release]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
bash scripts/bootstrap.sh
jobs="$(nproc)"
# A sanitized build needs no options in the environment: every program carries its own
# (cmake/SanitizerDefaults.cpp), the image generator the build runs included.
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
