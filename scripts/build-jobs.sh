# Sourced by the other scripts: how many compilers to run at once, and a build that says what to
# do when the machine ran out of memory. A compiler of the heaviest files takes about 600 MB, a
# test executable's link somewhat less; a shared machine's other users need theirs as well, so
# the count is the smaller of the cores and the available memory over PER_JOB_MB.
# OPSUI_JOBS=N sets the count outright.

opsui_jobs() {
  local per_job_mb="${OPSUI_MB_PER_JOB:-900}"
  local cores available_mb jobs
  cores="$(nproc)"
  available_mb="$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo 2>/dev/null || true)"
  jobs="$cores"
  if [ -n "$available_mb" ] && [ "$available_mb" -gt 0 ]; then
    local by_memory=$((available_mb / per_job_mb))
    [ "$by_memory" -lt "$jobs" ] && jobs="$by_memory"
  fi
  [ "$jobs" -lt 1 ] && jobs=1
  echo "${OPSUI_JOBS:-$jobs}"
}

# opsui_build PRESET JOBS [TARGET...]: cmake --build, its output kept in build-PRESET.log beside
# the tree; on a failure that looks like a killed compiler, says so and how to go on.
opsui_build() {
  local preset="$1" jobs="$2"
  shift 2
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  local log
  log="$(mktemp "${TMPDIR:-/tmp}/opsui-build.XXXXXX")"
  local status=0
  cmake --build --preset "$preset" -j "$jobs" "${targets[@]}" 2>&1 | tee "$log" || status=$?
  if [ "$status" -ne 0 ] && grep -qiE 'killed|signal 9|internal compiler error: (Killed|Segmentation)|cannot allocate memory|out of memory' "$log"; then
    {
      echo
      echo "build: a compiler was killed, most likely because the machine ran out of memory"
      echo "  ($jobs compilers at once, $(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo) MB available now)."
      echo "  Nothing is lost: run the same command again with fewer compilers, for example"
      echo "    OPSUI_JOBS=$(( jobs > 2 ? jobs / 2 : 1 )) bash $0 ${SCRIPT_ARGS:-}"
      echo "  and it goes on from where it stopped."
    } >&2
  fi
  rm -f "$log"
  return "$status"
}
