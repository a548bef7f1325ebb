#!/usr/bin/env bash
# web.sh [--serve [PORT] | --test]: builds the game, the turtle example and the classic BGI
# examples (examples/classic) as web pages into build/web/site with Debian's Emscripten, and
# prints their sizes, and beside them the library's API reference (site/api, by
# scripts/api-docs.sh). Then
#   --serve [PORT]  serves them on 127.0.0.1 (port 8000 by default) and prints the address;
#   --test          runs the browser tests in Debian's headless Chromium against the
#                   desktop programs in build/release (built first when missing), and
#                   when they pass, writes the digest of the pages tested (WEB_SITE, or
#                   the site) to build/web/tested-site.sha256.
# Installs what is missing: Debian's emscripten and doxygen (and chromium and the tests' npm packages,
# from web/package-lock.json, with --test).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
site=build/web/site
step() { echo "-- web: $1 (at ${SECONDS}s)"; }

step "packages"
scripts/deps.sh "$([ "$mode" = --test ] && echo test || echo web)"
# Emscripten's tools are Node programs that need Debian's node-acorn, which a Node.js
# that is not Debian's does not look for.
export NODE_PATH=/usr/share/nodejs

step "build"
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/web -j"$(nproc)"
step "API reference"
scripts/api-docs.sh build/web/api >/dev/null
rm -rf "$site/api" && cp -r build/web/api/html "$site/api"
for f in "$site"/{sudokan,turtle,classic_*}.{js,wasm} \
  "$site"/sudokan.data; do
  printf '%-24s %8d bytes, %8d gzipped\n' "$(basename "$f")" "$(stat -c %s "$f")" \
    "$(gzip -9c "$f" | wc -c)"
done

case "$mode" in
  --serve)
    port=${2:-8000}
    echo "Serving $site: open http://127.0.0.1:$port/sudokan.html," \
      "http://127.0.0.1:$port/turtle.html, the classic BGI examples" \
      "$(cd "$site" && echo classic_*.html | sed 's/ /, /g'), or the API" \
      "reference http://127.0.0.1:$port/api/index.html (Ctrl-C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
    ;;
  --test)
    step "desktop programs for the reference pictures"
    [ -x build/release/game/sudokan ] && [ -x build/release/examples/turtle/turtle ] || {
      cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
      cmake --build build/release --target sudokan turtle -j"$(nproc)"
    }
    step "test driver (npm ci)"
    # puppeteer-core drives the system's Chromium: no browser download.
    if ! cmp -s web/package-lock.json web/node_modules/.package-lock.json.ci 2>/dev/null; then
      (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
      cp web/package-lock.json web/node_modules/.package-lock.json.ci
    fi
    step "browser tests"
    # The stamp names the bytes that passed, so a release archive of the same pages need
    # not be tested again.
    stamp=build/web/tested-site.sha256
    rm -f "$stamp"
    (cd web && node --test test/*.test.mjs)
    scripts/tree-digest.sh "${WEB_SITE:-$site}" >"$stamp"
    step "done"
    ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--serve [PORT] | --test]" >&2; exit 2 ;;
esac
