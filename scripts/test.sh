#!/usr/bin/env bash
# Sets up a Debian 12 machine and runs every test: the Release suite (the tests that need
# a display run in a private Xvfb server), the web pages in headless Chromium against it,
# the suite again under AddressSanitizer and UndefinedBehaviorSanitizer, and the threaded
# tests under ThreadSanitizer.
# Labels: "display" needs an X server; "threaded" runs again under TSan; "fuzz" runs once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

# -noreset: by default Xvfb resets when its last client leaves, and refuses a program that
# connects during the reset.
display=:77
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

stage() { echo "== $1 (at ${SECONDS}s)"; }

stage "C++ style (scripts/format.sh --check)"
scripts/format.sh --check

stage Release
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON
ctest --test-dir build/release --output-on-failure -j2 -LE display
ctest --test-dir build/release --output-on-failure -L display

stage "API reference (scripts/api-docs.sh): every public name documented"
scripts/api-docs.sh build/api

stage "clang-tidy (scripts/tidy.sh)"
scripts/tidy.sh build/release

stage "Web pages in headless Chromium"
scripts/web.sh --test

stage "AddressSanitizer + UndefinedBehaviorSanitizer"
scripts/build.sh build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=address,undefined \
  -DBUILD_TESTING=ON
ctest --test-dir build/asan --output-on-failure -j2 -LE "display|fuzz"

stage ThreadSanitizer
scripts/build.sh build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=thread -DBUILD_TESTING=ON \
  --target threaded_suites
ctest --test-dir build/tsan --output-on-failure -j2 -L threaded
stage "all passed"
