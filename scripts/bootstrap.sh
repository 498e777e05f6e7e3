#!/usr/bin/env bash
# Installs the Debian packages the build, tests and demo need. Only missing packages are
# installed, so running it again is cheap. Works as root or through sudo. Packages given as
# arguments are installed too.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config gcc g++
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libpng-dev libdeflate-dev
  nlohmann-json3-dev libcli11-dev libgumbo-dev libutfcpp-dev
  libbackward-cpp-dev libdw-dev libcpp-httplib-dev
  chromium
  fonts-noto-cjk fonts-noto-color-emoji
  libicu-dev unicode-data
  python3 python3-jsonschema
  clang-14 libclang-rt-14-dev lld
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "bootstrap: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi

# On a fresh machine another install (an unattended upgrade, a second checkout's set-up) may hold
# the package manager's lock: wait for it, saying so, instead of failing at once.
LOCK_WAIT_SECONDS=${OPSUI_LOCK_WAIT_SECONDS:-900}
package_manager_busy() {
  pgrep -x apt-get >/dev/null 2>&1 || pgrep -x apt >/dev/null 2>&1 || pgrep -x dpkg >/dev/null 2>&1 ||
    pgrep -f unattended-upgr >/dev/null 2>&1
}
if package_manager_busy; then
  echo "bootstrap: another package install is running (it holds the apt/dpkg lock); waiting up to" \
    "$((LOCK_WAIT_SECONDS / 60)) minutes for it to finish..." >&2
  waited=0
  while package_manager_busy && [ "$waited" -lt "$LOCK_WAIT_SECONDS" ]; do
    sleep 5
    waited=$((waited + 5))
    if [ $((waited % 60)) -eq 0 ]; then echo "bootstrap: still waiting for the package manager (${waited} s)" >&2; fi
  done
fi
# apt itself also waits for the lock rather than failing, should another install start meanwhile.
apt_wait=(-o "DPkg::Lock::Timeout=${LOCK_WAIT_SECONDS}")

echo "bootstrap: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get "${apt_wait[@]}" update -qq
"${as_root[@]}" apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
