#!/usr/bin/env bash
# architecture.sh [BUILD_DIR]: draws the project's libraries and programs and what links
# what, straight from the build (cmake --graphviz), into docs/architecture.png, so the
# picture in docs/architecture.md never goes stale. Needs graphviz's dot.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v dot >/dev/null || { echo "architecture.sh: needs dot (apt-get install graphviz)" >&2; exit 1; }
dir=${1:-build/release}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Only the project's own targets: tests, benchmarks, examples and outside packages would
# hide the layers.
cat > "$dir/CMakeGraphVizOptions.cmake" <<'OPTIONS'
set(GRAPHVIZ_GRAPH_NAME "layers")
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS ".*_test.*" ".*test_.*" "bench_.*" ".*_stand_alone" "turtle"
    "x_close_request" "bgi_.*_probe" "bgi_input_threaded" "canvas_.*" "game_test_harness" "test_support"
    "guide_.*" "consumer" "sudoku_monkey" "sudoku_icon" "bgi_testing" "sudoku_testing" "headers_.*")
OPTIONS
cmake -S . -B "$dir" --graphviz="$work/layers.dot" >/dev/null
rm -f "$dir/CMakeGraphVizOptions.cmake"
dot -Tpng -Gdpi=80 -Grankdir=BT "$work/layers.dot" -o docs/architecture.png
echo "docs/architecture.png"
