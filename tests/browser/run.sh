#!/usr/bin/env bash
# Runs the viewer's browser test: installs playwright-core from the lock file into the build
# folder (npm ci, only when the lock changed; no browser is downloaded, the system's Chromium is
# used), then drives the page. Usage: run.sh OPSUI_SIM SCENARIO BUILD_DIR [PICTURE.png]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
sim="$1"
scenario="$2"
work="$3"
picture="${4:-}"
deps="$work/node-deps"
mkdir -p "$deps"
if ! cmp -s "$here/package-lock.json" "$deps/package-lock.json" || [ ! -d "$deps/node_modules/playwright-core" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$deps/"
  (cd "$deps" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
NODE_PATH="$deps/node_modules" exec node "$here/viewer.test.js" "$sim" "$scenario" "$work/run" $picture
