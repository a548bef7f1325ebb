#!/usr/bin/env bash
# damage-soak.sh RUNS [OPERATIONS]: the repaint of what changed against the whole repaint
# (tests/canvas/damage_test.cpp) for RUNS seeds of OPERATIONS operations each (default
# 50000), on the AddressSanitizer + UndefinedBehaviorSanitizer build in build/asan, at low
# priority. Prints each seed; a failure names its seed and operation, and
# "DAMAGE_SEED=S DAMAGE_OPS=N build/asan/tests/canvas/canvas_damage_test" replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-}
ops=${2:-50000}
[[ $runs =~ ^[1-9][0-9]*$ && $ops =~ ^[1-9][0-9]*$ ]] ||
  { echo "usage: scripts/damage-soak.sh RUNS [OPERATIONS]" >&2; exit 2; }
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=address,undefined \
  -DBUILD_TESTING=ON >/dev/null
nice cmake --build build/asan -j"$(nproc)" --target canvas_damage_test >/dev/null
for ((run = 1; run <= runs; ++run)); do
  status=0
  out=$(BGI_HEADLESS=1 DAMAGE_OPS=$ops nice build/asan/tests/canvas/canvas_damage_test 2>&1) ||
    status=$?
  grep -E "^seed|differs|ERROR|runtime error" <<<"$out" || true
  [ $status -eq 0 ] || { echo "damage-soak.sh: run $run failed" >&2; exit 1; }
done
echo "damage-soak.sh: $runs runs of $ops operations, all pages alike"
