#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks optimised (the release preset, into
# build-release/) and runs them, each printing its figures beside its floors.
# Usage: scripts/bench.sh [--smoke] [NAME ...] [-- BENCHMARK_ARGS ...]
#   NAME       a program of bench/ (RenderBench, CardStoreBench, ...); all of them when none is named
#   --smoke    every case once, as briefly as it runs: shows that each builds and runs to the end
#              (CI), its figures mean nothing
#   -- ARGS    handed to each program, such as --benchmark_filter=Screenshot --benchmark_repetitions=10
set -euo pipefail
cd "$(dirname "$0")/.."
given="$*"
smoke=0
names=()
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) smoke=1 ;;
    --) shift; break ;;
    -*) echo "bench: unknown option $1 (see the usage at the top of $0)" >&2; exit 2 ;;
    *) names+=("$1") ;;
  esac
  shift
done
for name in "${names[@]}"; do
  if [ ! -f "bench/$name.cpp" ]; then
    echo "bench: no benchmark $name: the programs are named after the files of bench/ ($(cd bench && ls *.cpp | sed 's/\.cpp$//' | paste -sd ' '))" >&2
    exit 2
  fi
done
. scripts/build-jobs.sh
bash scripts/bootstrap.sh
jobs="$(opsui_jobs)"
cmake --preset release >/dev/null
if [ ${#names[@]} -eq 0 ]; then
  SCRIPT_ARGS="$given" opsui_build release "$jobs" opsui_benchmarks
  for source in bench/*.cpp; do
    names+=("$(basename "$source" .cpp)")
  done
else
  SCRIPT_ARGS="$given" opsui_build release "$jobs" "${names[@]}"
fi
args=("$@")
[ "$smoke" -eq 1 ] && args=(--benchmark_min_time=0 "${args[@]}")
for name in "${names[@]}"; do
  echo "bench: $name"
  "build-release/bench/$name" "${args[@]}"
done
