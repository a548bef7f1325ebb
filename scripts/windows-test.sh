#!/usr/bin/env bash
# windows-test.sh BUILD STAGE: the checks of the Windows build (scripts/windows.sh --test
# runs it), under Debian's Wine in an Xvfb server of its own (WINDOWS_TEST_DISPLAY, :78):
#   - the suites cross-built for Windows (the sprites and poses drawn headless, the script
#     reader, the catalogue check), through ctest and Wine;
#   - the game's headless scripted game, with a snapshot after every click, pixel for pixel
#     against the Linux build's (build/release, built when missing), from a puzzle folder
#     and a script whose paths hold spaces and non-ASCII letters; and the one-line errors
#     of a missing script and a bad puzzle file, the same as Linux's;
#   - the game in a real window: clicked through the start screen with xdotool, each screen
#     the same pixels as Linux's, and closed on the start screen, in a VERIFY flash and in
#     the answer, each time with status 0;
#   - the window probe (tests/bgi_window) in a real window: the visual page through the
#     palette, the same pixels as Linux's;
#   - the game playing the zip's catalogue, found from the program;
#   - the zip's example project built against the zip's library with find_package and the
#     zip's toolchain file, and its picture against Linux's.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1") stage=$(realpath "$2")
step() { echo "-- windows test: $1 (at ${SECONDS}s)"; }
fail() { echo "windows test: $*" >&2; exit 1; }
# shellcheck source=/dev/null
. "$build/windows-zip.env"
linux_game=build/release/game/${game%.exe}
linux_consumer=build/release/examples/consumer/consumer
linux_probe=build/release/tests/bgi_window/bgi_window_probe

step "Linux programs for the reference pictures"
[ -x "$linux_game" ] && [ -x "$linux_consumer" ] && [ -x "$linux_probe" ] || {
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
  cmake --build build/release --target "${game%.exe}" consumer bgi_window_probe -j"$(nproc)"
}
linux_game=$(realpath "$linux_game") linux_consumer=$(realpath "$linux_consumer")
linux_probe=$(realpath "$linux_probe")

step "X server and the Wine prefix"
# An X server of our own: the window is found by its title, which no other program's
# window on it may share (the test command's display suites run beside).
work=$(mktemp -d)
export DISPLAY=${WINDOWS_TEST_DISPLAY:-:78}
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8
wine=/usr/lib/wine/wine64 wineserver=/usr/lib/wine/wineserver
trap '$wineserver -k 2>/dev/null || true; kill $xvfb; rm -rf "$work"' EXIT
[ -d "$WINEPREFIX" ] || $wine wineboot -i >/dev/null 2>&1
# One server for every run, instead of a start of seconds each; its first program starts
# Wine's services, which keep the standard streams they were given: not ctest's pipes.
$wineserver -p || true
$wine cmd.exe /c exit >/dev/null 2>&1 </dev/null

step "suites under Wine"
WINE=$wine cmake -S . -B "$build" >/dev/null  # the emulator ctest runs them with
ctest --test-dir "$build" --output-on-failure -R '^(pose_test|sprites_test|script_reader|puzzles_check)$'

# Runs the headless game in folder DIR with script SCRIPT: as Linux's (linux) or
# Windows' (windows); its standard error goes to ERR, its status is printed.
play() {  # play linux|windows DIR SCRIPT ERR
  local program=("$linux_game")
  [ "$1" = windows ] && program=("$wine" "$stage/$game")
  (cd "$2" && { BGI_HEADLESS=1 BGI_SCRIPT=$3 "${program[@]}" 2>"$4" >/dev/null && echo 0 ||
    echo $?; })
}
same_pixels() {  # same_pixels A.png B.png
  [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

step "headless game, paths with spaces and non-ASCII letters"
# The demo game with a snapshot after every click, written into the puzzle folder (a
# script's file names hold no spaces).
odd="$work/a folder é ж"
for os in linux windows; do
  mkdir -p "$odd/$os/puzzles ü"
  cp puzzles/*.txt "$odd/$os/puzzles ü/"
  n=0
  while IFS= read -r line; do
    echo "$line"
    case "$line" in click*) n=$((n + 1)); printf 'snapshot shot-ø-%03d.png\n' "$n" ;; esac
  done <scripts/demo-game.txt >"$odd/$os/game é.txt"
  [ "$(play $os "$odd/$os/puzzles ü" "$odd/$os/game é.txt" "$work/$os.err")" = 0 ] ||
    fail "$os: the scripted game did not end with status 0: $(cat "$work/$os.err")"
done
shots=$(cd "$odd/linux/puzzles ü" && ls -- shot-*.png)
[ -n "$shots" ] || fail "the Linux run wrote no snapshot"
for shot in $shots; do
  same_pixels "$odd/linux/puzzles ü/$shot" "$odd/windows/puzzles ü/$shot" ||
    fail "snapshot $shot differs from Linux's"
done
echo "$(echo "$shots" | wc -l) snapshots with the same pixels as Linux's"
# From a folder without puzzles the game plays the zip's catalogue, found from the program.
mkdir "$odd/empty"
printf 'click 90 400\nclick 180 250\nclick 40 300\nsnapshot catalogue.png\n' >"$odd/catalogue.txt"
[ "$(play windows "$odd/empty" "$odd/catalogue.txt" "$work/catalogue.err")" = 0 ] &&
  same_pixels "$odd/empty/catalogue.png" "$odd/linux/puzzles ü/shot-ø-003.png" ||
  fail "the game does not play Easy 1 from the zip's catalogue: $(cat "$work/catalogue.err")"
echo "Easy 1 from the zip's catalogue, found from the program"

step "one-line errors, the same as Linux's"
for os in linux windows; do
  mkdir -p "$odd/$os/bad ü"
  printf '1 2 x\n' >"$odd/$os/bad ü/Easy1.txt"
  cp puzzles/Easy1solved.txt "$odd/$os/bad ü/"
  printf 'click 90 400\nclick 180 250\nclick 40 300\n' >"$odd/$os/easy1.txt"
  play $os "$odd/$os/bad ü" "$odd/$os/missing é.txt" "$work/$os-script.err" >"$work/$os-script.status"
  play $os "$odd/$os/bad ü" "$odd/$os/easy1.txt" "$work/$os-puzzle.err" >"$work/$os-puzzle.status"
done
for what in script puzzle; do
  for f in err status; do
    diff <(sed "s|$odd/linux|DIR|g" "$work/linux-$what.$f") \
         <(tr -d '\r' <"$work/windows-$what.$f" | sed "s|$odd/windows|DIR|g") ||
      fail "the $what error differs from Linux's (above)"
  done
  echo "$what: status $(cat "$work/windows-$what.status"): $(cat "$work/windows-$what.err")"
done

# A program in a real window, for the session $name with its pictures in $dir:
# open_window TITLE FOLDER COMMAND... runs COMMAND in FOLDER (its status into $dir/status,
# its process in pid) and finds its window by TITLE (id); wait_screen N WHAT waits until
# the window shows $dir/ref-N.png, the screen after WHAT; close_window closes it with
# Alt+F4, as the close button does (WM_CLOSE), and wants status 0.
open_window() {
  local title=$1 folder=$2
  shift 2
  (cd "$folder" && { "$@" >/dev/null 2>&1 && echo 0 || echo $?; } >"$dir/status") &
  pid=$! id=""
  for _ in $(seq 300); do
    id=$(xdotool search --name "^$title\$" 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "$name: no window"
}
wait_screen() {
  for _ in $(seq 150); do
    import -window "$id" "$dir/window.png" 2>/dev/null &&
      same_pixels "$dir/window.png" "$dir/ref-$1.png" && return 0
    sleep 0.2
  done
  fail "$name: the window does not show the screen after $2 (ref-$1.png)"
}
close_window() {
  local status
  # The program may end before the key's last events reach its window, which xdotool
  # then reports as an error.
  xdotool key --window "$id" alt+F4 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && fail "$name: the program goes on after its window was closed"
  wait "$pid"
  status=$(cat "$dir/status")
  [ "$status" = 0 ] || fail "$name: closing the window ended with status $status"
}

step "real window: click through, and close at three moments"
# window_session NAME CLICK...: plays the clicks (X,Y; X,Y@ also waits until the window
# shows the screen that follows) in the window, then closes it. The screens are the Linux
# build's, from the same clicks played headless; the first is waited for before any click.
window_session() {
  local name=$1 k=0 click at
  shift
  local dir="$work/$name" script="$work/$name/clicks.txt"
  mkdir -p "$dir"
  { echo "snapshot $dir/ref-0.png"
    for click in "$@"; do
      k=$((k + 1))
      echo "click ${click%@} " | tr , ' '
      echo "snapshot $dir/ref-$k.png"
    done; } >"$script"
  [ "$(play linux "$odd/linux/puzzles ü" "$script" "$dir/linux.err")" = 0 ] ||
    fail "$name: the headless run on Linux failed: $(cat "$dir/linux.err")"
  open_window Game "$odd/windows/puzzles ü" env BGI_RECORD="$dir/window.rec" "$wine" "$stage/$game"
  wait_screen 0 "its start"
  k=0
  for click in "$@"; do
    k=$((k + 1))
    at=${click%@}
    xdotool mousemove --window "$id" "${at%,*}" "${at#*,}" click 1 2>/dev/null
    [ "$at" = "$click" ] || wait_screen $k "click $k"
  done
  close_window
  tail -1 "$dir/window.rec" | grep -q 'close$' || fail "$name: the recording does not end with close"
  echo "$name: $# clicks, every screen as on Linux; closed with status 0"
}
# New game, Easy, puzzle 1; then: closed at once; 1 into cell [0][1], VERIFY on it, closed
# in its flash; ANSWER, closed while it is shown.
window_session start 90,400@ 180,250@
window_session flash 90,400@ 180,250@ 40,300@ 20,60 380,60@ 180,400 20,60
window_session answer 90,400@ 180,250@ 40,300@ 180,610@

step "real window: the visual page through the palette"
# The probe's key p draws a red bar, then shows red as dark blue and puts a red block; key
# v makes page 1, cleared green, the visual page and puts a yellow block on it. Linux's
# pictures are taken headless after each key (x, which the probe ignores, lets p finish).
name=probe dir="$work/probe"
mkdir -p "$dir"
printf 'snapshot %s\nkey p\nkey x\nsnapshot %s\nkey v\nkey x\nsnapshot %s\n' \
  "$dir/ref-0.png" "$dir/ref-1.png" "$dir/ref-2.png" >"$dir/keys.txt"
BGI_HEADLESS=1 BGI_SCRIPT="$dir/keys.txt" "$linux_probe" probe >/dev/null ||
  fail "probe: the headless run on Linux failed"
open_window probe "$dir" "$wine" "$build/tests/bgi_window/bgi_window_probe.exe" probe
wait_screen 0 "its start"
k=0
for key in p v; do
  k=$((k + 1))
  timeout 20 xdotool windowfocus --sync "$id" key "$key" 2>/dev/null ||
    fail "probe: xdotool could not type $key into the window"
  wait_screen $k "key $key"
done
close_window
echo "probe: the visual page through the palette, as on Linux; closed with status 0"

step "the example project against the zip's library"
cmake -S "$stage/share/doc/libspritecanvas-dev/examples/consumer" -B "$work/example" \
  --toolchain "$stage/lib/cmake/SpriteCanvas/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/example" >/dev/null
(cd "$work" && BGI_HEADLESS=1 "$wine" example/consumer.exe --png windows.png >/dev/null)
BGI_HEADLESS=1 "$linux_consumer" --png "$work/linux.png"
same_pixels "$work/windows.png" "$work/linux.png" ||
  fail "the example draws other pixels than on Linux"
echo "example: built with find_package(SpriteCanvas), the same pixels as Linux's"
step "passed"
