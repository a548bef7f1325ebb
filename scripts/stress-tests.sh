#!/usr/bin/env bash
# stress-tests.sh SUITE N [BUILD]: runs the test suite SUITE (a ctest name, matched whole)
# of the build folder BUILD (default build/release) N times in a row beside a load
# generator. SUITE "browser" is instead the web pages' tests in headless Chromium (as
# scripts/web.sh --test built them), and "wine" the Windows build's checks under Wine (as
# scripts/windows.sh --test built them). The load generator is STRESS_HOGS busy loops
# (default 8) at the script's own priority, so that "nice scripts/stress-tests.sh ..."
# loads the machine without starving its other users.
# The runs start once the 1-minute load average has reached STRESS_LOAD (default 8), or
# after two minutes. Prints each run's verdict and time, then the passes, the failures and
# the load average seen during the runs (lowest and highest); a failed run's output is
# kept in BUILD/stress-SUITE-K.log. Status 1 when a run failed. Suites that need a display
# use DISPLAY, or a private Xvfb when it is unset. Nothing is left running.
set -uo pipefail
cd "$(dirname "$0")/.."
suite=${1:-} n=${2:-} build=${3:-build/release}
if [ -z "$suite" ] || ! [[ $n =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/stress-tests.sh SUITE N [BUILD]" >&2
  exit 2
fi
hogs=${STRESS_HOGS:-8} want=${STRESS_LOAD:-8}
case $suite in
  browser)
    [ -d web/node_modules ] && [ -d build/web/site ] ||
      { echo "stress-tests.sh: no web pages or test driver: run scripts/web.sh --test first" >&2; exit 2; }
    run_suite() { (cd web && node --test test/*.test.mjs); } ;;
  wine)
    stage=$(ls -d build/windows/zip/*/ 2>/dev/null | head -1)
    [ -n "$stage" ] ||
      { echo "stress-tests.sh: no Windows build: run scripts/windows.sh --test first" >&2; exit 2; }
    run_suite() { scripts/windows-test.sh build/windows "$stage"; } ;;
  *)
    ctest --test-dir "$build" -N -R "^$suite\$" 2>/dev/null | grep -q "Total Tests: 1" ||
      { echo "stress-tests.sh: no suite $suite in $build" >&2; exit 2; }
    run_suite() { ctest --test-dir "$build" -R "^$suite\$" --output-on-failure; } ;;
esac

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; }
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  display=:$((300 + $$ % 300))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=$display
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

for ((h = 0; h < hogs; h++)); do
  bash -c 'while :; do :; done' &
  pids+=($!)
done
load() { cut -d' ' -f1 /proc/loadavg; }
for ((t = 0; t < 120; t++)); do
  awk "BEGIN{exit !($(load) >= $want)}" && break
  sleep 1
done
echo "$hogs busy loops; load average $(load) at the first run"

# The load seen, sampled every 5 s while the runs go.
samples=$(mktemp)
(while :; do load >>"$samples"; sleep 5; done) &
pids+=($!)

passes=0 failures=0
for ((k = 1; k <= n; k++)); do
  log=$build/stress-$suite-$k.log
  start=$SECONDS
  if run_suite >"$log" 2>&1; then
    ((passes++))
    verdict=passed
    rm -f "$log"
  else
    ((failures++))
    verdict="FAILED (output in $log)"
  fi
  echo "run $k: $verdict in $((SECONDS - start)) s, load average $(load)"
done
range=$(sort -n "$samples" | sed -n '1p;$p' | tr '\n' ' ')
rm -f "$samples"
echo "$suite: $n runs beside $hogs busy loops: $passes passed, $failures failed;" \
  "load average seen ${range:-$(load)}"
((failures == 0))
