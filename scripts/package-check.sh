#!/usr/bin/env bash
# package-check.sh [--apt] [--debs DIR] [BUILD_DIR]: checks what the project installs, from
# the Release build in BUILD_DIR (default build/release, built when missing):
#   - the packages sudokan and libspritecanvas-dev: made by scripts/package.sh (which
#     also runs lintian), or the two in DIR with --debs; the desktop entry validates;
#   - the install: with --apt (as root, e.g. in a fresh root) the .deb files are installed
#     with apt-get under /usr; without it, `cmake --install` into a temporary DESTDIR under
#     the prefix /opt/sudokan, which proves that a non-default prefix and DESTDIR work and
#     leaves this machine as it was;
#   - the installed sudokan, started headless in a folder without puzzle files, plays
#     scripts/demo-game.txt to its end (status 0) from the installed catalogue; files in the
#     working directory still come first; with no catalogue, one line names both places;
#     both programs report the version of NEWS.md;
#   - the installed sudoku-puzzles checks the installed catalogue;
#   - examples/consumer, built against the installed library once with find_package and
#     once with pkg-config, and compiled by hand with `pkg-config --cflags` alone (reading
#     no SDL or libpng header), draws the same
#     pixels as the same program built in the tree; a C program that links only
#     SpriteCanvas::bgi builds and draws from a C-only CMake project and with gcc and
#     pkg-config --cflags --libs; without the library, CMake says it could not find it.
# Needs cpack, desktop-file-validate, ImageMagick's compare and pkg-config; with --apt the
# missing ones are installed.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
apt=false debs_dir=""
while [ $# -gt 0 ]; do
  case $1 in
    --apt) apt=true; shift ;;
    --debs)
      [ -d "${2:-}" ] || { echo "package-check: --debs needs a folder of .deb files" >&2; exit 2; }
      debs_dir=$(realpath "$2"); shift 2 ;;
    -*) echo "package-check: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
build=$(realpath -m "${1:-build/release}")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package-check: FAILED: $*" >&2; exit 1; }
step() { echo "== $*"; }

if $apt; then
  need=()
  for tool in desktop-file-validate:desktop-file-utils compare:imagemagick; do
    command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
  done
  if [ ${#need[@]} -gt 0 ]; then
    apt-get update -qq || fail "apt-get update: the archive cannot be reached"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}" \
      >/dev/null || fail "cannot install ${need[*]}"
  fi
fi
for tool in cmake desktop-file-validate compare pkg-config; do
  command -v "$tool" >/dev/null || fail "$tool is missing (apt-get install desktop-file-utils imagemagick)"
done

[ -f "$build/CMakeCache.txt" ] || scripts/build.sh "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" >/dev/null || fail "the build in $build"
if [ -z "$debs_dir" ]; then
  step "scripts/package.sh"
  debs_dir=$work/debs
  scripts/package.sh "$build" "$debs_dir" >"$work/package.log" 2>&1 ||
    { cat "$work/package.log"; fail "scripts/package.sh"; }
fi
mapfile -t debs < <(ls "$debs_dir"/*.deb)
[ ${#debs[@]} -eq 2 ] || fail "expected 2 packages in $debs_dir, found: ${debs[*]}"
for deb in "${debs[@]}"; do
  echo "$(basename "$deb"): $(stat -c %s "$deb") bytes; depends: $(dpkg-deb -f "$deb" Depends)"
done
version=$(cmake -P cmake/Version.cmake)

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
[ -f "$installed/share/metainfo/io.github.spritecanvas.sudokan.metainfo.xml" ] ||
  fail "no AppStream metadata in $installed/share/metainfo"
for program in sudokan sudoku-puzzles; do
  [ "$("$installed/games/$program" --version)" = "$program $version" ] ||
    fail "$program --version does not say $program $version"
done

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

step "consumer compiled with pkg-config --cflags alone, reading no SDL or libpng header"
cflags=$(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags spritecanvas) || fail "pkg-config --cflags"
case $cflags in *SDL* | *REENTRANT* | *png*) fail "pkg-config --cflags spritecanvas: $cflags" ;; esac
c++ -std=c++17 -c examples/consumer/main.cpp -o "$work/by_hand.o" $cflags -MD -MF "$work/by_hand.d" ||
  fail "the consumer does not compile with pkg-config --cflags"
! grep -E 'SDL|png\.h' "$work/by_hand.d" || fail "the installed headers include SDL or libpng (above)"
c++ "$work/by_hand.o" -o "$work/by_hand" $(PKG_CONFIG_PATH=$pc_dir pkg-config --libs spritecanvas) ||
  fail "the consumer does not link with pkg-config --libs"
BGI_HEADLESS=1 "$work/by_hand" --png "$work/by_hand.png" || fail "consumer run (by hand)"

step "a C program linking only SpriteCanvas::bgi: a C project, and gcc with pkg-config"
mkdir "$work/bgi_only"
cat >"$work/bgi_only/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(bgi_only LANGUAGES C)
find_package(SpriteCanvas CONFIG REQUIRED)
add_executable(bgi_only main.c)
target_link_libraries(bgi_only PRIVATE SpriteCanvas::bgi)
CMAKE
cat >"$work/bgi_only/main.c" <<'C'
#include <spritecanvas/graphics.h>
int main(void) {
    initwindow(64, 48, "bgi only", 0, 0, 0, 1);
    setcolor(COLOR(10, 20, 30));
    line(0, 5, 63, 5);
    const int drawn = getpixel(40, 5) == COLOR(10, 20, 30) && getpixel(40, 6) != COLOR(10, 20, 30);
    closegraph();
    return drawn ? 0 : 1;
}
C
cmake -S "$work/bgi_only" -B "$work/bgi_only/build" -DCMAKE_PREFIX_PATH="$installed" >/dev/null &&
  cmake --build "$work/bgi_only/build" >"$work/bgi_only.log" 2>&1 ||
  { cat "$work/bgi_only.log"; fail "the C project linking SpriteCanvas::bgi does not build"; }
! grep -i warning "$work/bgi_only.log" || fail "the C project's build warns (above)"
BGI_HEADLESS=1 "$work/bgi_only/build/bgi_only" || fail "the C project drew wrong"
# The line docs/bgi.md gives for C, as it stands there.
(cd "$work/bgi_only" && export PKG_CONFIG_PATH=$pc_dir && gcc main.c $(pkg-config --cflags --libs spritecanvas) -o app) ||
  fail "a C program does not build with gcc and pkg-config --cflags --libs"
BGI_HEADLESS=1 "$work/bgi_only/app" || fail "the C program built with pkg-config drew wrong"

for way in find_package pkg_config by_hand; do
  differ=$(compare -metric AE "$work/tree.png" "$work/$way.png" null: 2>&1) || true
  [ "$differ" = 0 ] || fail "consumer through $way: $differ pixels differ from the tree's"
done
echo "package-check: all passed"
