#!/usr/bin/env bash
# Idle CPU of a program that waits for a click in the real window: starts window_probe
# waiting as the canvas's getClick does (under a private Xvfb when DISPLAY is unset),
# samples its user + system time from /proc over SECONDS seconds and prints the share
# of one core. Usage: bench/idle/idle_cpu.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=${1:?usage: idle_cpu.sh BUILD_DIR [SECONDS]}
seconds=${2:-10}
probe="$build/tests/bgi_window/bgi_window_probe"
[ -x "$probe" ] || { echo "idle_cpu.sh: build $probe first" >&2; exit 2; }

pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done' EXIT
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:$((90 + RANDOM % 9))
  Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

"$probe" idle-probe getclick >/dev/null &
probe_pid=$!
pids+=($probe_pid)
xdotool search --sync --onlyvisible --name '^idle-probe$' >/dev/null
sleep 1  # let start-up work finish

ticks() { awk '{print $14 + $15}' "/proc/$probe_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
start=$(date +%s.%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s.%N)
awk -v t=$((after - before)) -v hz="$hz" -v s="$start" -v e="$end" \
  'BEGIN { printf "idle CPU while waiting for a click: %.2f%% of one core (%d ticks in %.1f s)\n", 100 * t / hz / (e - s), t, e - s }'
