#!/usr/bin/env bash
# Sets up a Debian 12 machine and runs every test: the Release suite (the tests that need
# a display run in a private Xvfb server), the API reference and clang-tidy checks, the web
# pages in headless Chromium against it, the Windows build's checks under Wine, the suite
# again under AddressSanitizer and UndefinedBehaviorSanitizer, and the threaded tests under
# ThreadSanitizer.
# Labels: "display" needs an X server; "threaded" runs again under TSan; "fuzz" runs once.
#
# After the Release build two lanes run side by side, each stage of a lane after the one
# before: the display suites and the checks under Wine mostly wait on their windows, so the
# builds of the other lane run meanwhile, niced, so that the windows keep their time. Each lane writes its whole
# output to build/test-logs/LANE.log; stage lines appear as they begin, a failed lane's log
# is printed, and the end gives every stage's time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

# -noreset: by default Xvfb resets when its last client leaves, and refuses a program that
# connects during the reset.
display=:77
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
lanes=()
stop_all() {
  for pid in "${lanes[@]#*:}"; do kill -- "-$pid" 2>/dev/null || true; done
  kill "$xvfb" 2>/dev/null || true
}
trap stop_all EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

logs=build/test-logs
rm -rf "$logs" && mkdir -p "$logs"
exec 3>&1  # the terminal, for stage lines from inside a lane
# stage NAME: ends this lane's stage before (its time kept for the summary), begins NAME.
stage_name="" stage_start=0 in_lane=false
stage() {
  [ -z "$stage_name" ] ||
    printf '   %-64s %5ds\n' "$stage_name" $((SECONDS - stage_start)) >>"$logs/times"
  stage_name=$1 stage_start=$SECONDS
  [ -z "$1" ] || echo "== $1 (at ${SECONDS}s)"
  [ -z "$1" ] || ! $in_lane || echo "== $1 (at ${SECONDS}s)" >&3
}
# lane NAME FUNCTION: runs FUNCTION in the background, in its own process group; the
# time of its last stage is kept however it ends.
lane() {
  set -m
  (in_lane=true; trap 'stage ""' EXIT; "$2") >"$logs/$1.log" 2>&1 &
  set +m
  lanes+=("$1:$!")
}

stage "C++ style (scripts/format.sh --check)"
scripts/format.sh --check

stage Release
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON \
  -DBUILD_PYTHON=ON
ctest --test-dir build/release --output-on-failure -j2 -LE display
stage ""

display_lane() {
  stage "Release: the display suites, one at a time"
  ctest --test-dir build/release --output-on-failure -L display
  stage "Windows build under Wine (scripts/windows.sh --test)"
  scripts/windows.sh --test
  stage "API reference (scripts/api-docs.sh): every public name documented"
  scripts/api-docs.sh build/api
  stage "Docs name what exists (scripts/doc-check.sh)"
  scripts/doc-check.sh build/release
  stage "clang-tidy (scripts/tidy.sh)"
  scripts/tidy.sh build/release
}
builds_lane() {
  stage "Web pages in headless Chromium"
  nice scripts/web.sh --test
  stage "AddressSanitizer + UndefinedBehaviorSanitizer"
  nice scripts/build.sh build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSANITIZE=address,undefined -DBUILD_TESTING=ON -DBUILD_PYTHON=ON
  nice ctest --test-dir build/asan --output-on-failure -j2 -LE "display|fuzz"
  stage ThreadSanitizer
  nice scripts/build.sh build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=thread \
    -DBUILD_TESTING=ON --target threaded_suites
  nice ctest --test-dir build/tsan --output-on-failure -j2 -L threaded
}
lane display display_lane
lane builds builds_lane

failed=()
for l in "${lanes[@]}"; do
  wait "${l#*:}" || failed+=("${l%%:*}")
done
lanes=()
echo "== stage times (total ${SECONDS}s):"
cat "$logs/times"
for l in "${failed[@]}"; do
  echo "== the $l lane failed; its output ($logs/$l.log):"
  cat "$logs/$l.log"
done
[ ${#failed[@]} -eq 0 ] || { echo "test: FAILED: the ${failed[*]} lane" >&2; exit 1; }
echo "== all passed (at ${SECONDS}s)"
