#!/usr/bin/env bash
# Installs what is missing, builds, and plays the bundled demo scenarios, writing screenshots to out/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
if [ -x build/opsui-sim ]; then
  build/opsui-sim demo --out out/demo "$@"
else
  echo "demo: the simulator is not built yet; the libraries and tests are built in build/"
  ctest --preset dev
fi
