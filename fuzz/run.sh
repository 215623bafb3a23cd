#!/usr/bin/env bash
# Runs every fuzz target of a built fuzz preset for a while: first on its regression inputs, then
# on its seeds and dictionary. Fails on the first crash, hang or excess of memory; the input is
# left in build/fuzz/artifacts/<target>/.
#   fuzz/run.sh [seconds per target]       (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=build/fuzz
# The targets write each input to a file; in memory where there is a memory file system.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi

for target in level_file game_data preference_file recording_file; do
  program=$build/fuzz/fuzz_$target
  # New inputs go to a scratch corpus, so that the committed seeds stay small.
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  regressions=(fuzz/regressions/$target/*)
  if [[ -e ${regressions[0]} ]]; then
    echo "fuzz: $target: ${#regressions[@]} regression inputs"
    "$program" -artifact_prefix="$artifacts/" "${regressions[@]}" >"$artifacts/regressions.log" 2>&1 ||
      { cat "$artifacts/regressions.log" >&2; echo "fuzz: $target failed on a regression input" >&2; exit 1; }
  fi
  echo "fuzz: $target for $seconds s"
  if ! "$program" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
       -dict="fuzz/$target.dict" -artifact_prefix="$artifacts/" "$corpus" "fuzz/corpus/$target" \
       >"$artifacts/run.log" 2>&1; then
    tail -n 60 "$artifacts/run.log" >&2
    echo "fuzz: $target found a fault; the input is in $artifacts/" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$artifacts/run.log" |
    sed "s/^/fuzz: $target: /"
done
