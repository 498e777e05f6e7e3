#!/usr/bin/env bash
# A cold build without the compiler cache, each compiler and linker run under /usr/bin/time:
# prints the wall time and the total CPU, then the heaviest steps by time and by peak memory.
# Usage: scripts/profile-build.sh [BUILD_DIR] [JOBS] [-DVAR=VALUE ...] [TARGET ...]
# (defaults: build-cold, 3, every target). The build folder is made anew from the dev preset's
# settings and the -D settings given; its log is BUILD_DIR/compile-times.tsv.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-cold}"
jobs="${2:-3}"
shift $(( $# < 2 ? $# : 2 ))
settings=()
targets=()
for arg in "$@"; do
  case "$arg" in
    -D*) settings+=("$arg") ;;
    *) targets+=(--target "$arg") ;;
  esac
done
here="$(pwd)"
rm -rf "$dir"
mkdir -p "$dir"
case "$dir" in
  /*) abs="$dir" ;;
  *) abs="$here/$dir" ;;
esac
log="$abs/compile-times.tsv"
launcher="$abs/timed-launcher.sh"
cat >"$launcher" <<'LAUNCHER'
#!/usr/bin/env bash
# Runs a compiler or linker under /usr/bin/time: wall s, peak RSS KB, user s, system s, output.
out=""
prev=""
for arg in "$@"; do
  [ "$prev" = "-o" ] && out="$arg"
  prev="$arg"
done
exec /usr/bin/time -a -o "$OPSUI_PROFILE_LOG" -f "%e	%M	%U	%S	${out//%/%%}" "$@"
LAUNCHER
chmod +x "$launcher"
export CCACHE_DISABLE=1 OPSUI_PROFILE_LOG="$log"
: >"$log"
cmake --preset dev -B "$dir" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" -DCMAKE_C_COMPILER_LAUNCHER="$launcher" \
  -DCMAKE_CXX_LINKER_LAUNCHER="$launcher" -DCMAKE_C_LINKER_LAUNCHER="$launcher" "${settings[@]}" >/dev/null
start="$(date +%s.%N)"
cmake --build "$dir" -j "$jobs" "${targets[@]}" >"$dir/build.log" 2>&1 || { tail -30 "$dir/build.log"; exit 1; }
end="$(date +%s.%N)"
echo "wall: $(echo "$end - $start" | bc) s at -j $jobs"
awk -F'\t' 'NF >= 5 {
    cpu += $3 + $4; n++
    if ($5 ~ /\.o$/) { ccpu += $3 + $4; cn++; if ($5 ~ /(^|\/)tests\//) tcpu += $3 + $4 }
    if ($2 > peak) { peak = $2; peakname = $5 }
  }
  END {
    printf "steps: %d (%d compiles), CPU %.1f s (compiles %.1f s, of which tests %.1f s)\n", n, cn, cpu, ccpu, tcpu
    printf "largest: %d MB  %s\n", peak / 1024, peakname
  }' "$log"
echo "top 15 by wall time (s, MB, file):"
sort -t$'\t' -k1,1 -rn "$log" | head -15 | awk -F'\t' '{ printf "  %6.1f %5d  %s\n", $1, $2 / 1024, $5 }'
echo "top 15 by peak memory (MB, s, file):"
sort -t$'\t' -k2,2 -rn "$log" | head -15 | awk -F'\t' '{ printf "  %5d %6.1f  %s\n", $2 / 1024, $1, $5 }'
echo "CPU by target (s, compiles, target):"
awk -F'\t' 'NF >= 5 && $5 ~ /\.(o|gch)$/ {
    t = $5; sub(/\.dir\/.*/, "", t); sub(/CMakeFiles\//, "", t)
    cpu[t] += $3 + $4; n[t]++
  }
  END { for (t in cpu) printf "  %7.1f %4d  %s\n", cpu[t], n[t], t }' "$log" | sort -rn
