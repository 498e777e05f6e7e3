#!/usr/bin/env bash
# Installs the Debian packages the build, tests and demo need. Only missing packages are
# installed, so running it again is cheap. Works as root or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libpango1.0-dev libpng-dev
  nlohmann-json3-dev libcli11-dev libgumbo-dev libutfcpp-dev
  libbackward-cpp-dev libdw-dev libcpp-httplib-dev
  chromium
  fonts-noto-cjk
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

echo "bootstrap: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
