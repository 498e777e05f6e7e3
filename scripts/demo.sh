#!/usr/bin/env bash
# Installs what is missing, builds, and plays the bundled demo scenarios, writing screenshots to out/.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/build-jobs.sh
bash scripts/bootstrap.sh
jobs="$(opsui_jobs)"
echo "demo: configuring and building the simulator and its image set into build/ (not the tests:" \
  "scripts/test.sh builds those); a first build takes a few minutes, a rebuild seconds;" \
  "$jobs compilers at once (the cores and the free memory allow that many; OPSUI_JOBS=N sets it)."
echo "demo: the compiler prints little while it works; [N/M] counts the files built so far."
cmake --preset dev >/dev/null
SCRIPT_ARGS="$*" opsui_build dev "$jobs" opsui-sim opsui_res
echo "demo: playing the demo scenarios of scenarios/ (a few seconds each)"
build/opsui-sim demo --out out/demo "$@"
