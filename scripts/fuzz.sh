#!/usr/bin/env bash
# fuzz.sh MINUTES: runs every fuzz target (tests/*/run_fuzz.sh) for MINUTES each, one
# after the other at low priority, in build/fuzz/<target>. Stops at the first finding,
# whose input libFuzzer saves there as crash-* or timeout-*; prints each target's totals.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-}
[[ $minutes =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/fuzz.sh MINUTES (1 or more)" >&2; exit 2; }
for runner in tests/*/run_fuzz.sh; do
  target=$(basename "$(dirname "$runner")")
  work=$PWD/build/fuzz/$target
  mkdir -p "$work"
  echo "== $target: $minutes minute(s), log in $work/log.txt"
  if ! nice "$runner" "$PWD" "$work" $((minutes * 60)) >"$work/log.txt" 2>&1; then
    tail -n 40 "$work/log.txt"
    echo "== $target: FINDING (inputs saved in $work)"
    exit 1
  fi
  grep -E '^Done|number_of_executed_units|new_units_added' "$work/log.txt"
done
echo "== no finding"
