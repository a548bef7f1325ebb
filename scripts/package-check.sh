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
#     pkg-config --cflags --libs; without the library, CMake says it could not find it;
#   - docs/teachers.md as installed: its commands, run outside the tree on the installed
#     classic plotter (C) and canvas consumer (C++), build each for the desktop, the browser
#     (spritecanvas-cc) and, with --windows-kit ZIP (the zip of scripts/windows.sh), for
#     Windows; the page in headless Chromium and the .exe under Wine, alone in its folder,
#     give the desktop's headless pixels; its CMake lines build the plotter as a C project
#     for the desktop, with emcmake as a page and with the kit's toolchain file for
#     Windows, with the same pixels.
# Needs cpack, desktop-file-validate, ImageMagick's compare, pkg-config, Emscripten, Chromium
# and the browser tests' npm packages (and Wine with --windows-kit): scripts/deps.sh test;
# with --apt the missing ones are installed.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
apt=false debs_dir="" windows_zip=""
while [ $# -gt 0 ]; do
  case $1 in
    --apt) apt=true; shift ;;
    --windows-kit)
      [ -f "${2:-}" ] || { echo "package-check: --windows-kit needs the Windows zip" >&2; exit 2; }
      windows_zip=$(realpath "$2"); shift 2 ;;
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
$apt && scripts/deps.sh test >/dev/null
for tool in cmake desktop-file-validate compare pkg-config emcc chromium node; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh test)"
done
[ -z "$windows_zip" ] || [ -x /usr/lib/wine/wine64 ] || fail "Wine is missing (scripts/deps.sh test)"
if [ ! -d web/node_modules/puppeteer-core ]; then
  (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >/dev/null) ||
    fail "npm ci in web/ (the browser tests' packages)"
fi

[ -f "$build/CMakeCache.txt" ] || scripts/build.sh "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" >/dev/null || fail "the build in $build"
if [ -z "$debs_dir" ]; then
  step "scripts/package.sh"
  debs_dir=$work/debs
  scripts/package.sh "$build" "$debs_dir" >"$work/package.log" 2>&1 ||
    { cat "$work/package.log"; fail "scripts/package.sh"; }
fi
mapfile -t debs < <(ls "$debs_dir"/sudokan_*.deb "$debs_dir"/libspritecanvas-dev_*.deb)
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
pc_dir=$(dirname "$(find "$installed" -name spritecanvas.pc -not -path '*/emscripten/*' | head -1)")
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
step "the teachers' page: one file of one's own for the desktop, the browser and Windows"
# Its command blocks, as installed, run in a folder outside the tree where app.c is the
# installed classic plotter and then app.cpp the installed canvas consumer (a click ends
# both); the Windows blocks with the kit given (--windows-kit). The pictures of the
# browser's page and of the Windows program under Wine, with only its own file beside it,
# must be the desktop's headless pixels.
docs=$installed/share/doc/libspritecanvas-dev
export NODE_PATH=/usr/share/nodejs  # Emscripten's tools need Debian's node-acorn
for page in bgi teachers library; do
  [ -f "$docs/$page.md" ] || fail "$docs/$page.md is not installed"
done
blocks() {  # blocks LANGUAGE: the page's ```LANGUAGE blocks, each ended by a NUL
  awk -v lang="$1" '$0 == "```" lang { on = 1; text = ""; next }
    /^```/ && on { printf "%s%c", text, 0; on = 0; next }
    on { text = text $0 "\n" }' "$docs/teachers.md"
}
kit=""
if [ -n "$windows_zip" ]; then
  (cd "$work" && cmake -E tar xf "$windows_zip") || fail "cannot unpack $windows_zip"
  kit=$(find "$work" -maxdepth 1 -name '*-windows-x86_64' -type d)
  # The Wine prefix of the Windows checks when they ran, else a new one.
  WINEPREFIX=$repo/build/windows/wine
  [ -d "$WINEPREFIX" ] || WINEPREFIX=$work/wine
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  [ -d "$WINEPREFIX" ] || /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
fi
same_pixels() {  # same_pixels WHAT A.png B.png
  local differ
  differ=$(compare -metric AE "$2" "$3" null: 2>&1) || true
  [ "$differ" = 0 ] || fail "$1: $differ pixels differ from the desktop's"
}
for app in app.c:examples/classic/plotter.c app.cpp:examples/consumer/main.cpp; do
  name=${app%%:*} dir=$work/teach-${app%%:*}
  mkdir "$dir" && cp "$docs/${app#*:}" "$dir/$name"
  while IFS= read -r -d '' block; do
    block=${block//app.c/$name}
    case $block in *'$KIT'*) [ -n "$kit" ] || continue ;; esac
    (cd "$dir" && PATH=$installed/bin:$PATH KIT=$kit bash -e -o pipefail -c "$block") \
      >"$dir/block.log" 2>&1 || { cat "$dir/block.log"; fail "$name: the teachers' page's block: $block"; }
  done < <(blocks sh)
  [ -f "$dir/got.png" ] || fail "$name: the headless run wrote no got.png"
  (cd "$dir" && WEB_SITE=$dir/site node "$repo/web/test/snapshot.mjs" app.html web.png) ||
    fail "$name: the page in headless Chromium"
  same_pixels "$name in the browser" "$dir/got.png" "$dir/web.png"
  if [ -n "$kit" ]; then
    mkdir "$dir/windows" && cp "$dir/app.exe" "$dir/check.txt" "$dir/windows/"
    (cd "$dir/windows" && BGI_HEADLESS=1 BGI_SCRIPT=check.txt /usr/lib/wine/wine64 app.exe) ||
      fail "$name: app.exe under Wine"
    same_pixels "$name on Windows" "$dir/got.png" "$dir/windows/got.png"
  fi
  echo "$name: desktop, browser${kit:+ and Windows}: the same pixels"
done
[ -z "$kit" ] || /usr/lib/wine/wineserver -w

step "the teachers' CMake project, as C: desktop and browser"
cmake_dir=$work/teach-cmake
mkdir "$cmake_dir" && cp "$docs/examples/classic/plotter.c" "$cmake_dir/app.c"
{ printf 'cmake_minimum_required(VERSION 3.16)\nproject(app LANGUAGES C)\n'
  blocks cmake | tr -d '\0' | sed 's/SpriteCanvas::canvas)/SpriteCanvas::bgi)/'; } >"$cmake_dir/CMakeLists.txt"
cmake -S "$cmake_dir" -B "$cmake_dir/build" -DCMAKE_PREFIX_PATH="$installed" >/dev/null &&
  cmake --build "$cmake_dir/build" >/dev/null || fail "the teachers' CMake project (desktop)"
printf 'snapshot cmake.png\n' >"$cmake_dir/check.txt"
(cd "$cmake_dir" && BGI_HEADLESS=1 BGI_SCRIPT=check.txt build/app) || fail "the CMake project's program"
same_pixels "the CMake project's program" "$work/teach-app.c/got.png" "$cmake_dir/cmake.png"
web_config=()
$apt || web_config=(-DSpriteCanvas_DIR="$(dirname "$(find "$installed" -path '*wasm32-emscripten/cmake/SpriteCanvas/SpriteCanvasConfig.cmake')")")
emcmake cmake -S "$cmake_dir" -B "$cmake_dir/build-web" -DCMAKE_BUILD_TYPE=Release "${web_config[@]}" >/dev/null &&
  cmake --build "$cmake_dir/build-web" >/dev/null || fail "the teachers' CMake project (emcmake)"
(cd "$cmake_dir" && WEB_SITE=$cmake_dir/build-web node "$repo/web/test/snapshot.mjs" app.html web.png) ||
  fail "the CMake project's page in headless Chromium"
same_pixels "the CMake project's page" "$work/teach-app.c/got.png" "$cmake_dir/web.png"
if [ -n "$kit" ]; then
  step "the teachers' CMake project, as C: Windows, with the kit's toolchain file"
  cmake -S "$cmake_dir" -B "$cmake_dir/build-win" --toolchain "$kit/lib/cmake/SpriteCanvas/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build "$cmake_dir/build-win" >/dev/null ||
    fail "the teachers' CMake project (Windows)"
  mkdir "$cmake_dir/windows" && cp "$cmake_dir/build-win/app.exe" "$cmake_dir/check.txt" "$cmake_dir/windows/"
  (cd "$cmake_dir/windows" && BGI_HEADLESS=1 BGI_SCRIPT=check.txt /usr/lib/wine/wine64 app.exe) ||
    fail "the CMake project's app.exe under Wine"
  same_pixels "the CMake project's app.exe" "$work/teach-app.c/got.png" "$cmake_dir/windows/cmake.png"
  /usr/lib/wine/wineserver -w
fi
echo "package-check: all passed"
