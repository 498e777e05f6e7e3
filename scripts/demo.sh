#!/usr/bin/env bash
# Installs what is missing, builds, and plays the bundled demo scenarios, writing screenshots to out/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
echo "demo: configuring and building the project into build/ (the toolkit, renderer, module, simulator" \
  "and tests); a first build usually takes about 5 minutes on 8 cores or more, a rebuild seconds."
echo "demo: the compiler prints little while it works; [N/M] counts the files built so far."
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
if [ -x build/opsui-sim ]; then
  echo "demo: playing the demo scenarios of scenarios/ (a few seconds each)"
  build/opsui-sim demo --out out/demo "$@"
else
  echo "demo: the simulator is not built yet; the libraries and tests are built in build/"
  ctest --preset dev
fi
