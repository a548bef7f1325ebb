#!/usr/bin/env bash
# package-check.sh [--apt] [BUILD_DIR]: checks what the project installs, from the Release
# build in BUILD_DIR (default build/release, built when missing):
#   - cpack -G DEB makes the packages sudokan and libspritecanvas-dev; lintian finds no
#     errors in them (its warnings are listed); the desktop entry validates;
#   - the install: with --apt (as root, e.g. in a fresh root) the .deb files are installed
#     with apt-get under /usr; without it, `cmake --install` into a temporary DESTDIR under
#     the prefix /opt/sudokan, which proves that a non-default prefix and DESTDIR work and
#     leaves this machine as it was;
#   - the installed sudokan, started headless in a folder without puzzle files, plays
#     scripts/demo-game.txt to its end (status 0) from the installed catalogue; files in the
#     working directory still come first; with no catalogue, one line names both places;
#   - the installed sudoku-puzzles checks the installed catalogue;
#   - examples/consumer, built against the installed library once with find_package and
#     once with pkg-config, draws the same pixels as the same program built in the tree;
#     without the library, CMake says it could not find it.
# Needs cpack, lintian, desktop-file-validate and ImageMagick's compare; with --apt the
# missing ones are installed.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
apt=false
[ "${1:-}" = --apt ] && { apt=true; shift; }
build=$(realpath -m "${1:-build/release}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package-check: FAILED: $*" >&2; exit 1; }
step() { echo "== $*"; }

if $apt; then
  need=()
  for tool in lintian:lintian desktop-file-validate:desktop-file-utils compare:imagemagick; do
    command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
  done
  if [ ${#need[@]} -gt 0 ]; then
    apt-get update -qq || fail "apt-get update: the archive cannot be reached"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" \
      >/dev/null || fail "cannot install ${need[*]}"
  fi
fi
for tool in cpack lintian desktop-file-validate compare pkg-config; do
  command -v "$tool" >/dev/null || fail "$tool is missing (apt-get install lintian desktop-file-utils imagemagick)"
done

[ -f "$build/CMakeCache.txt" ] || scripts/build.sh "$build" -DCMAKE_BUILD_TYPE=Release
step "cpack -G DEB"
cmake --build "$build" -j"$(nproc)" >/dev/null
(cd "$build" && cpack -G DEB -B "$work/debs" >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
mapfile -t debs < <(ls "$work"/debs/*.deb)
[ ${#debs[@]} -eq 2 ] || fail "expected 2 packages, cpack made: ${debs[*]}"
for deb in "${debs[@]}"; do
  echo "$(basename "$deb"): $(stat -c %s "$deb") bytes; depends: $(dpkg-deb -f "$deb" Depends)"
done

step "lintian"
lintian --no-tag-display-limit "${debs[@]}" >"$work/lintian.log" 2>&1 || true
grep -E '^[WI]: ' "$work/lintian.log" | sed 's/^/  /' || true
! grep -E '^E: ' "$work/lintian.log" || fail "lintian reports errors"

step "consumer without the library"
if ! $apt || ! dpkg -s libspritecanvas-dev >/dev/null 2>&1; then
  cmake -S examples/consumer -B "$work/consumer-missing" >"$work/missing.log" 2>&1 &&
    fail "the consumer configured without the library"
  grep -q 'Could not find a package configuration file provided by "SpriteCanvas"' \
    "$work/missing.log" || { cat "$work/missing.log"; fail "no 'could not find' message"; }
fi

step "install"
if $apt; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${debs[@]}" >/dev/null ||
    fail "apt-get install of the packages"
  root=/ prefix=/usr
else
  root=$work/root prefix=/opt/sudokan
  DESTDIR=$root cmake --install "$build" --prefix "$prefix" >/dev/null
fi
installed=${root%/}$prefix
desktop-file-validate "$installed/share/applications/io.github.spritecanvas.sudokan.desktop" || fail "desktop entry"

step "the installed game, from a folder without puzzle files"
play() {  # play DIR SUDOKU SCRIPT: runs the game headless in DIR; stderr in $work/err
  (cd "$1" && BGI_HEADLESS=1 BGI_SCRIPT="$3" "$2" 2>"$work/err" >/dev/null)
}
empty=$work/empty && mkdir "$empty"
play "$empty" "$installed/games/sudokan" "$repo/scripts/demo-game.txt" ||
  { cat "$work/err"; fail "the demo game did not end with status 0"; }
# Easy 1 chosen, then the script ends (the window closes).
printf 'click 90 400\nclick 180 250\nclick 40 300\n' >"$work/easy1.txt"
expect_error() {  # expect_error WHAT TEXT: the last run ended with -1 and one line holding TEXT
  [ "$status" -eq 255 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -qF "$2" "$work/err" ||
    { cat "$work/err"; fail "$1: status $status"; }
}
own=$work/own && mkdir "$own" && echo x >"$own/Easy1.txt"
status=0 && play "$own" "$installed/games/sudokan" "$work/easy1.txt" || status=$?
expect_error "a player's own file" 'Easy1.txt: line 1, number 1: "x" is not an integer'
cp "$installed/share/sudokan/puzzles/Easy1.txt" "$own/"
status=0 && play "$own" "$installed/games/sudokan" "$work/easy1.txt" || status=$?
expect_error "a half pair in the working directory" "Easy1solved.txt: cannot open"
lonely=$work/lonely && mkdir -p "$lonely/games" && cp "$installed/games/sudokan" "$lonely/games/"
status=0 && play "$empty" "$lonely/games/sudokan" "$work/easy1.txt" || status=$?
expect_error "no catalogue" "in neither the working directory ($empty) nor $lonely/share/sudokan/puzzles"

step "sudoku-puzzles check on the installed catalogue"
"$installed/games/sudoku-puzzles" check "$installed/share/sudokan/puzzles" >/dev/null ||
  fail "sudoku-puzzles check $installed/share/sudokan/puzzles"

step "consumer: find_package, pkg-config, and in the tree"
pc_dir=$(dirname "$(find "$installed" -name spritecanvas.pc | head -1)")
consumer() {  # consumer NAME CMAKE-OPTIONS...: builds examples/consumer and draws NAME.png
  cmake -S examples/consumer -B "$work/$1" -DCMAKE_BUILD_TYPE=Release "${@:2}" >/dev/null &&
    cmake --build "$work/$1" >/dev/null || fail "consumer build ($1)"
  BGI_HEADLESS=1 "$work/$1/consumer" --png "$work/$1.png" || fail "consumer run ($1)"
}
consumer find_package -DCMAKE_PREFIX_PATH="$installed"
PKG_CONFIG_PATH=$pc_dir consumer pkg_config -DUSE_PKG_CONFIG=ON
cmake --build "$build" --target consumer >/dev/null
BGI_HEADLESS=1 "$build/examples/consumer/consumer" --png "$work/tree.png"
for way in find_package pkg_config; do
  differ=$(compare -metric AE "$work/tree.png" "$work/$way.png" null: 2>&1) || true
  [ "$differ" = 0 ] || fail "consumer through $way: $differ pixels differ from the tree's"
done
echo "package-check: all passed"
