#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang with the address and undefined-behaviour
# sanitizers), plays every seed once and reports the slowest, then fuzzes each target for SECONDS.
# Inputs that crash, leak or time out are written to fuzz-out/<target>/ (crash-*, leak-*,
# timeout-*); replay one with `build-fuzz/fuzz/<target> fuzz-out/<target>/crash-...`.
# The committed corpora (fuzz/corpus/<target>/) are what longer runs found, merged on edges so that
# each stays a few hundred small files; to add a run's finds to one:
#   build-fuzz/fuzz/<target> -merge=1 -use_counters=0 fuzz/corpus/<target> fuzz-out/<target>/corpus
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default 300 seconds, every target)
# Exit status: 0 nothing found, 1 a target found a fault (its input is kept).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-300}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(FixtureFuzz ScenarioFuzz NoticeHtmlFuzz PngFuzz SessionFuzz CApiFuzz ViewerRequestFuzz)
fi

. scripts/build-jobs.sh
bash scripts/bootstrap.sh
jobs="$(opsui_jobs)"
[ "$jobs" -gt 8 ] && jobs=8
# The sanitizers' options and leak suppressions are compiled into every program (the image
# generator the build runs too, cmake/SanitizerDefaults.cpp).
cmake --preset fuzz >/dev/null
SCRIPT_ARGS="$seconds ${targets[*]}" opsui_build fuzz "$jobs" "${targets[@]}"
bash fuzz/make-seeds.sh build-fuzz/seeds
status=0
for target in "${targets[@]}"; do
  bin="build-fuzz/fuzz/$target"
  out="fuzz-out/$target"
  mkdir -p "$out/corpus"
  seeds=("fuzz/corpus/$target")
  [ -d "build-fuzz/seeds/$target" ] && seeds+=("build-fuzz/seeds/$target")
  # Every seed once, whole: the slowest is reported.
  files=()
  for dir in "${seeds[@]}"; do
    while IFS= read -r -d '' f; do files+=("$f"); done < <(find "$dir" -type f -print0)
  done
  if ! "$bin" -rss_limit_mb=4096 -timeout=60 "${files[@]}" >"$out/seeds.log" 2>&1; then
    echo "$target: a seed failed, see $out/seeds.log" >&2
    status=1
    continue
  fi
  slowest="$(grep -E '^Executed .* in [0-9]+ ms' "$out/seeds.log" | sort -t' ' -k4 -n | tail -1 || true)"
  # Then fuzzing, from the committed seeds and what earlier runs found; inputs grow to 64 KiB at
  # most. The large written seeds were played whole above: mutated, each would cost a second
  # or more an input and hold the rate of the whole run down to a few inputs a second.
  # A whole session reaches some 60,000 features an input, and the entropic schedule's
  # bookkeeping of them took a third of its time: that target runs the plain schedule (twice
  # the inputs a second). Its inputs are held to 64 bytes, a session of some ten steps (each
  # byte one choice): every byte costs a fifth of a millisecond, and inputs grown to 400 bytes
  # and more ran some 20 a second, 64 bytes six times as many, reaching as many edges in a
  # minute. The committed sessions longer than that were played whole above.
  extra=()
  max_len=65536
  if [ "$target" = SessionFuzz ]; then
    extra+=(-entropic=0)
    max_len=64
  fi
  if ! "$bin" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 -max_len="$max_len" "${extra[@]}" \
      -artifact_prefix="$out/" -print_final_stats=1 "$out/corpus" "fuzz/corpus/$target" >"$out/fuzz.log" 2>&1; then
    echo "$target: found a fault, see $out/fuzz.log and $out/" >&2
    status=1
  fi
  runs="$(grep -E '^stat::number_of_executed_units' "$out/fuzz.log" | awk '{print $2}' | tail -1 || true)"
  rate="$(grep -E '^stat::average_exec_per_sec' "$out/fuzz.log" | awk '{print $2}' | tail -1 || true)"
  echo "$target: ${#files[@]} seeds (slowest: ${slowest#Executed }), ${runs:-?} executions in ${seconds} s (${rate:-?} a second)"
done
exit "$status"
