#!/usr/bin/env bash
# api-docs.sh [OUT_DIR]: builds the API reference of the installed headers (the canvas and
# the BGI layer), with the BGI page, the guide and the teachers' page, by Doxygen into
# OUT_DIR/html (default build/api). Fails, naming each one by file and line, when a public
# name has no comment. The build makes the same reference as its target api_docs when
# doxygen is installed (scripts/deps.sh test).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v doxygen >/dev/null ||
  { echo "api-docs.sh: needs doxygen (scripts/deps.sh test installs it)" >&2; exit 1; }
out=$(realpath -m "${1:-build/api}")
mkdir -p "$out"
if ! API_DOCS_OUT=$out doxygen docs/api/Doxyfile; then
  echo "api-docs.sh: the reference has warnings (above): every public name needs a comment" >&2
  exit 1
fi
# The pages' pictures, where their links look for them.
for pictures in docs/bgi docs/library; do
  mkdir -p "$out/html/${pictures#docs/}"
  cp "$pictures"/*.png "$out/html/${pictures#docs/}/"
done
echo "API reference: $out/html/index.html"
