#!/usr/bin/env bash
# Records what the module does, to check that a change of code leaves its behaviour where it was.
#   scripts/record-behaviour.sh OUTDIR           plays every bundled scenario into OUTDIR/<scenario>/
#                                                (transcript, screenshots, dumps) and the hostile
#                                                scenario tests' outputs into OUTDIR/hostile/
#   scripts/record-behaviour.sh --compare A B    compares two records file by file, byte by byte
# Log lines carry the source they were written from (file, function, line); a comparison also
# reports whether the transcripts that differ still agree once those line numbers are masked
# ("source lines only": code moved inside a file) or once the whole source is masked ("log sources
# only": code moved to another file or function), so a move of code shows as such and not as a
# change of behaviour. Every other difference fails the comparison.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

# Masks the source lines of the module's log lines, " File.cpp :: function   (123): text", and of
# the stack tracebacks of its error lines, "\tFile.cpp:123: in function name".
mask_lines() {
  sed -E -e 's/ :: ([A-Za-z0-9_~:<>]+ *)\( *[0-9]+\):/ :: \1(#):/g' \
    -e 's/(\\t[A-Za-z0-9_.]+\.(cpp|h)):[0-9]+: in function/\1:#: in function/g' "$1"
}

# Masks the whole source of the module's log lines, " File.cpp :: function   (123): text", and
# every frame of the stack tracebacks of its error lines (code moved into a function of its own
# adds a frame), leaving the text of each line.
mask_sources() {
  sed -E -e 's/ [A-Za-z0-9_.]+\.(cpp|h) :: [A-Za-z0-9_~:<>]+ *\( *[0-9]+\):/ #:/g' \
    -e 's/stack traceback:(\\n\\t[^\\"]*)+/stack traceback:#/g' "$1"
}

compare() {
  local a="$1" b="$2" differ=0 masked=0 sourced=0 files=0
  [ -d "$a" ] && [ -d "$b" ] || { echo "compare: both $a and $b must be folders" >&2; exit 2; }
  while IFS= read -r rel; do
    files=$((files + 1))
    if [ ! -e "$a/$rel" ]; then echo "only in $b: $rel"; differ=$((differ + 1)); continue; fi
    if [ ! -e "$b/$rel" ]; then echo "only in $a: $rel"; differ=$((differ + 1)); continue; fi
    cmp -s "$a/$rel" "$b/$rel" && continue
    if [[ "$rel" == *.jsonl ]] && cmp -s <(mask_lines "$a/$rel") <(mask_lines "$b/$rel"); then
      echo "source lines only: $rel"; masked=$((masked + 1))
    elif [[ "$rel" == *.jsonl ]] && cmp -s <(mask_sources "$a/$rel") <(mask_sources "$b/$rel"); then
      echo "log sources only: $rel"; sourced=$((sourced + 1))
    else
      echo "differs: $rel"; differ=$((differ + 1))
    fi
  done < <( (cd "$a" && find . -type f; cd "$b" && find . -type f) | sed 's|^\./||' | sort -u)
  echo "compare: $files files, $differ differ, $masked differ only in the source lines of log lines," \
    "$sourced only in the sources (file, function, line) of log lines"
  [ "$differ" -eq 0 ]
}

record() {
  local out="$1" sim=build/opsui-sim tests=build/tests/app/opsui_app_tests
  [ -x "$sim" ] || { echo "record: $sim is not built (cmake --build --preset dev)" >&2; exit 2; }
  rm -rf "$out"
  mkdir -p "$out"
  out="$(cd "$out" && pwd)"
  local failed=0
  for scenario in scenarios/*.json; do
    local name
    name="$(basename "$scenario" .json)"
    # A scenario whose expectations fail is still recorded: the record is what happened.
    if ! "$sim" run "$scenario" --out "$out/$name" >"$out/$name.log" 2>&1; then
      echo "record: $scenario did not pass (see $out/$name.log)" >&2
      failed=1
    fi
    # What the run took and where it wrote are no behaviour.
    rm -f "$out/$name.log" "$out/$name/result.json"
  done
  if [ -x "$tests" ]; then
    OPSUI_RECORD_DIR="$out/hostile" OPSUI_SOURCE_DIR="$PWD" "$tests" --gtest_filter='HostileScenarioTest.*' >/dev/null \
      || { echo "record: the hostile scenario tests failed" >&2; failed=1; }
  else
    echo "record: $tests is not built; the hostile scenario tests' outputs are not recorded" >&2
  fi
  echo "record: $(find "$out" -type f | wc -l) files in $out"
  return "$failed"
}

case "${1:-}" in
  --compare) [ $# -eq 3 ] || usage; compare "$2" "$3" ;;
  ""|-*) usage ;;
  *) [ $# -eq 1 ] || usage; record "$1" ;;
esac
