#!/usr/bin/env bash
# release.sh [--apt] [OUT_DIR]: makes every release artifact of the version in NEWS.md into
# OUT_DIR (default build/dist), checks each, and writes SHA256SUMS:
#   - the Debian packages (scripts/package.sh, lintian clean);
#   - the Windows zip (scripts/windows.sh --test: its game run under Wine, headless and in
#     a window, unless those checks already passed on the same files:
#     build/windows/tested-stage.sha256), when the checkout has scripts/windows.sh;
#   - the packages installed and played headless by scripts/package-check.sh (with --apt:
#     installed with apt-get into this root, as in the bare root CI builds; without it, into
#     a temporary DESTDIR), which also builds programs of one's own with them, and with the
#     zip for Windows;
#   - the Python module as a wheel (scripts/wheel.sh), installed with pip into a virtual
#     environment, and as the package python3-spritecanvas, installed as the packages are:
#     each runs the Python examples to the C++ pictures (scripts/python-check.sh);
#   - the web site as a .tar.gz (scripts/web.sh), unpacked and served to the browser tests
#     (unless they already passed on the same bytes: build/web/tested-site.sha256);
#   - the sources as a .tar.gz (git archive of HEAD; without git, as in the bare root, the
#     files .gitignore does not leave out), unpacked, built with the play command and
#     played headless.
# Reuses build/release, build/web and build/windows where they are. Prints each step's time
# and the artifacts with their sizes; one line says what failed.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
apt=()
[ "${1:-}" = --apt ] && { apt=(--apt); shift; }
[ $# -le 1 ] || { echo "usage: release.sh [--apt] [OUT_DIR]" >&2; exit 2; }
out=$(realpath -m "${1:-build/dist}")
fail() { echo "release: FAILED: $*" >&2; exit 1; }
timings=() step_name="" step_start=0
step() {  # step NAME: ends the step before (its time kept for the summary), starts NAME
  [ -z "$step_name" ] || timings+=("$(printf '%-60s %4ds' "$step_name" $((SECONDS - step_start)))")
  step_name=$1 step_start=$SECONDS
  [ -z "$step_name" ] || echo "== release: $step_name (at ${SECONDS}s)"
}

version=$(cmake -P cmake/Version.cmake) || fail "no version in NEWS.md"
name=sudokan-$version
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only what an earlier release left there is replaced.
mkdir -p "$out" || fail "cannot make $out"
(shopt -s nullglob && cd "$out" && rm -f -- *.deb *.zip *.tar.gz *.whl SHA256SUMS)

step "Debian packages"
scripts/package.sh build/release "$out" >"$work/package.log" 2>&1 ||
  { cat "$work/package.log"; fail "scripts/package.sh"; }
if [ -f scripts/windows.sh ]; then
  step "Windows zip, checked under Wine"
  scripts/windows.sh >"$work/windows.log" 2>&1 ||
    { tail -n 40 "$work/windows.log"; fail "scripts/windows.sh"; }
  zip=$(tail -n 1 "$work/windows.log")
  if [ "$(scripts/tree-digest.sh "${zip%.zip}")" = "$(cat build/windows/tested-stage.sha256 2>/dev/null)" ]; then
    echo "the checks under Wine passed on these very files (build/windows/tested-stage.sha256): not run again"
  else
    scripts/windows.sh --test >"$work/windows.log" 2>&1 ||
      { tail -n 40 "$work/windows.log"; fail "scripts/windows.sh --test"; }
    zip=$(tail -n 1 "$work/windows.log")
  fi
  [ -f "$zip" ] || fail "scripts/windows.sh did not end with the zip's path: $zip"
  cp "$zip" "$out/" || fail "cannot copy $zip"
else
  echo "== release: no scripts/windows.sh in this checkout: no Windows zip"
fi

step "Debian packages: installed and played, and programs of one's own built with them"
windows_kit=()
[ -z "${zip:-}" ] || windows_kit=(--windows-kit "$out/$(basename "$zip")")
scripts/package-check.sh "${apt[@]}" "${windows_kit[@]}" --debs "$out" build/release ||
  fail "the package check"

step "Python: the wheel, and it and python3-spritecanvas installed and run"
scripts/wheel.sh build/release "$out" >"$work/wheel.log" 2>&1 || { cat "$work/wheel.log"; fail "scripts/wheel.sh"; }
scripts/python-check.sh --wheel "$(tail -n 1 "$work/wheel.log")" || fail "the wheel's check"
scripts/python-check.sh "${apt[@]}" --deb "$out"/python3-spritecanvas_*.deb ||
  fail "the python3-spritecanvas check"

step "web site"
scripts/web.sh >"$work/web.log" 2>&1 || { cat "$work/web.log"; fail "scripts/web.sh"; }
tar -C build/web -czf "$out/$name-web.tar.gz" --transform "s,^site,$name-web," site ||
  fail "cannot archive build/web/site"
step "web site: unpacked and served to the browser tests"
mkdir "$work/web" && tar -xzf "$out/$name-web.tar.gz" -C "$work/web"
if [ "$(scripts/tree-digest.sh "$work/web/$name-web")" = "$(cat build/web/tested-site.sha256 2>/dev/null)" ]; then
  echo "the browser tests passed on these very bytes (build/web/tested-site.sha256): not run again"
else
  WEB_SITE=$work/web/$name-web scripts/web.sh --test >"$work/web-test.log" 2>&1 ||
    { tail -n 40 "$work/web-test.log"; fail "the browser tests on the web archive"; }
fi

step "sources"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git archive --format=tar.gz --prefix="$name/" -o "$out/$name-source.tar.gz" HEAD ||
    fail "git archive"
else
  # What .gitignore leaves out: the build folders and the tests' npm packages.
  tar -czf "$out/$name-source.tar.gz" --exclude=./.git --exclude='./build*' \
    --exclude=./Testing --exclude=./web/node_modules --transform "s,^\.,$name," . ||
    fail "cannot archive the sources"
fi
step "sources: unpacked, built with the play command and played headless"
mkdir "$work/src" && tar -xzf "$out/$name-source.tar.gz" -C "$work/src"
(cd "$work/src/$name" && BGI_HEADLESS=1 BGI_SCRIPT=scripts/demo-game.txt ./scripts/play.sh) \
  >"$work/src.log" 2>&1 || { tail -n 40 "$work/src.log"; fail "the play command in the source archive"; }

step "SHA256SUMS"
(cd "$out" && shopt -s nullglob && sha256sum -- *.deb *.zip *.tar.gz *.whl >SHA256SUMS &&
  sha256sum -c --quiet SHA256SUMS) || fail "SHA256SUMS"
step ""
echo "== release: step times (total ${SECONDS}s):"
printf '   %s\n' "${timings[@]}"
echo "== release: $name, all checked, in $out:"
(cd "$out" && for f in *; do printf '   %-48s %10d bytes\n' "$f" "$(stat -c %s "$f")"; done)
