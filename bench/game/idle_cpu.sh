#!/usr/bin/env bash
# idle_cpu.sh [SUDOKU] [SECONDS]: the CPU share of the game while it waits for a click on
# the game screen, in its real window. Starts the game in puzzles/, clicks its way to Easy 1
# with xdotool, waits until the grid shows, then reads the process's CPU time (all threads)
# from /proc over SECONDS (default 10). Uses DISPLAY, or a private Xvfb on :78 without one.
set -euo pipefail
cd "$(dirname "$0")/../.."
sudoku=$(realpath "${1:-build/release/game/sudokan}")
span=${2:-10}

if [ -z "${DISPLAY:-}" ]; then
  Xvfb :78 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  export DISPLAY=:78
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

cd puzzles
env -u BGI_HEADLESS -u BGI_SCRIPT "$sudoku" >/dev/null 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true; kill ${xvfb:-} 2>/dev/null || true' EXIT
id=$(timeout 20 xdotool search --sync --onlyvisible --all --pid $game --name '^Game$' | head -1)

pixel() { import -window "$id" -crop "1x1+$1+$2" -depth 8 txt:- | tail -1 | grep -o '#[0-9A-F]\{6\}'; }
wait_pixel() {  # x y colour: until the window shows it there
  for _ in $(seq 200); do [ "$(pixel "$1" "$2")" = "$3" ] && return 0; sleep 0.1; done
  echo "the window never showed $3 at ($1, $2)" >&2; exit 1
}
click() { xdotool mousemove --window "$id" "$1" "$2" sleep 0.2 mousedown 1 sleep 0.05 mouseup 1; }

wait_pixel 40 400 '#000000'   # Newgame
click 90 400
wait_pixel 130 250 '#000000'  # Easy
click 180 250
wait_pixel 30 300 '#000000'   # box 1
click 40 300
wait_pixel 120 60 '#FFFF00'   # a box line of the grid
sleep 2                       # the rest of the build

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$span"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" -v s="$span" \
  'BEGIN { printf "waiting for a click on the game screen: %.2f%% of one core over %s s\n", 100 * t / hz / s, s }'
