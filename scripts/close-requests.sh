#!/usr/bin/env bash
# close-requests.sh N [BUILD]: the long run of close requests. Starts the game N times in a
# real window on DISPLAY (no window manager needed) from puzzles/, finds its window by its
# process, and asks it to close as a window manager's close button does (WM_DELETE_WINDOW,
# sent with XSendEvent): on the start screen, or while the game screen is being built after
# clicks on a level and a number, each after a random pause of 0 to 0.9 s. A request is
# lost when the game still runs 30 s later (CLOSE_LOST_S), slow when it took over 1 s.
# Prints every lost or slow one with its moment and the load then, and the totals; the
# exit status is 1 when one was lost or ended with a status other than 0. BUILD is the
# Release build folder (build/release), where the game and x_close_request are built.
set -uo pipefail
cd "$(dirname "$0")/.."
n=${1:-}
[[ $n =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/close-requests.sh N [BUILD]" >&2; exit 2; }
build=${2:-build/release}
game=$(realpath -m "$build/game/sudokan")
request=$(realpath -m "$build/tests/bgi_window/x_close_request")
lost_after_ms=$((${CLOSE_LOST_S:-30} * 1000))
[ -n "${DISPLAY:-}" ] || { echo "close-requests.sh: DISPLAY is not set" >&2; exit 2; }
for f in "$game" "$request"; do
  [ -x "$f" ] || { echo "close-requests.sh: $f is not built" >&2; exit 2; }
done
command -v xdotool >/dev/null || { echo "close-requests.sh: needs xdotool" >&2; exit 2; }

# The time in ms into $now, starting no process: the wait below asks often.
clock() { now=$((${EPOCHREALTIME/./} / 1000)); }
load() { cut -d' ' -f1 /proc/loadavg; }
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null' EXIT

sent=0 lost=0 slow=0 slowest=0 bad=0 load_min= load_max=0
for ((i = 1; i <= n; i++)); do
  (cd puzzles && exec "$game" >/dev/null 2>&1) &
  pid=$!
  window=
  for ((t = 0; t < 2000 && ${#window} == 0; t++)); do
    window=$(xdotool search --all --pid "$pid" 2>/dev/null | head -1)
    [ -n "$window" ] || sleep 0.01
  done
  if [ -z "$window" ]; then
    echo "request $i: the window did not appear within 20 s" >&2
    kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=
    exit 1
  fi
  sleep 0.3
  moment="start screen"
  if ((RANDOM % 2)); then
    moment="game screen's build"
    xdotool mousemove --window "$window" 90 400 click 1 sleep 0.25 \
      mousemove --window "$window" 180 350 click 1
  fi
  pause=$((RANDOM % 10))
  sleep "0.$pause"
  l=$(load)
  clock
  start=$now
  "$request" "$window"
  ((sent++))
  while kill -0 "$pid" 2>/dev/null; do
    clock
    ((now - start < lost_after_ms)) || break
    sleep 0.005
  done
  clock
  ms=$((now - start))
  what="request $i at the $moment + 0.$pause s (load $l)"
  if kill -0 "$pid" 2>/dev/null; then
    ((lost++))
    echo "$what: lost, still running after $((lost_after_ms / 1000)) s"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  else
    wait "$pid"
    status=$?
    if ((status != 0)); then
      ((bad++))
      echo "$what: ended with status $status"
    fi
    if ((ms > 1000)); then
      ((slow++))
      echo "$what: slow, ended after $ms ms"
    fi
    ((ms > slowest)) && slowest=$ms
  fi
  pid=
  [ -z "$load_min" ] || awk "BEGIN{exit !($l < $load_min)}" && load_min=$l
  awk "BEGIN{exit !($l > $load_max)}" && load_max=$l
  ((i % 100 == 0)) && echo "... $i sent: lost $lost, slow $slow"
done
echo "close requests: sent $sent, lost $lost, slow (over 1 s) $slow, slowest $slowest ms," \
  "bad status $bad; load seen $load_min to $load_max"
((lost == 0 && bad == 0))
