#!/usr/bin/env bash
# architecture.sh [BUILD_DIR]: draws the project's libraries and programs and what links
# what, straight from the build (cmake --graphviz), into docs/architecture.png, so the
# picture in docs/architecture.md never goes stale: our targets only, each in the box of its
# layer, lower layers below, with a legend of three lines. Needs graphviz's dot.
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
    "guide_.*" "consumer" ".*_monkey" ".*_icon" "bgi_testing" "sudoku_testing" "headers_.*"
    "api_docs")
OPTIONS
cmake -S . -B "$dir" --graphviz="$work/targets.dot" >/dev/null
rm -f "$dir/CMakeGraphVizOptions.cmake"

# CMake's graph, redrawn: its nodes and links without its generic legend, each target in
# its layer (a program that links the game's screens is the game; other programs are tools).
awk '
  /^ *"node[0-9]+" \[ label = / {
    id = $1; gsub(/"/, "", id)
    label = $0; sub(/.*label = "/, "", label); sub(/".*/, "", label)
    full[id] = label
    name[id] = label; sub(/\\n.*/, "", name[id])
    program[id] = ($0 ~ /shape = egg/)
    order[++n] = id
  }
  /^ *"node[0-9]+" -> "node[0-9]+"/ {
    from = $1; to = $3; gsub(/"/, "", from); gsub(/"/, "", to)
    edges[++m] = from " " to " " ($0 ~ /dotted/ ? "private" : "public")
  }
  END {
    for (e = 1; e <= m; e++) {
      split(edges[e], p, " ")
      if (program[p[1]] && name[p[2]] ~ /^game_/) game_program[p[1]] = 1
    }
    for (i = 1; i <= n; i++) {
      id = order[i]; t = name[id]
      if (t == "bgi") layer[id] = "platform"
      else if (t == "canvas") layer[id] = "canvas"
      else if (t ~ /^sudoku_core/) layer[id] = "core"
      else if (t ~ /^game_/ || game_program[id]) layer[id] = "game"
      else layer[id] = "tools"
    }
    print "digraph layers {"
    print "  newrank = true; nodesep = 0.35; ranksep = 0.4;"
    print "  node [ fontname = \"Helvetica\", fontsize = 12, style = filled, fillcolor = white ];"
    print "  edge [ arrowsize = 0.7 ];"
    split("platform canvas core game tools", layers, " ")
    title["platform"] = "Platform  bgi/"; title["canvas"] = "Canvas and sprites  canvas/"
    title["core"] = "Sudoku core  sudoku/"; title["game"] = "Game  game/"
    title["tools"] = "Puzzle tool  tools/"
    for (l = 1; l <= 5; l++) {
      print "  subgraph cluster_" layers[l] " {"
      print "    label = \"" title[layers[l]] "\"; labeljust = l; fontname = \"Helvetica\"; fontsize = 11;"
      print "    style = \"rounded,filled\"; color = gray70; fillcolor = gray95;"
      for (i = 1; i <= n; i++) {
        id = order[i]
        if (layer[id] != layers[l]) continue
        printf "    %s [ label = \"%s\", shape = %s ];\n", id, full[id], program[id] ? "ellipse" : "box"
      }
      print "  }"
    }
    for (e = 1; e <= m; e++) {
      split(edges[e], p, " ")
      printf "  %s -> %s%s;\n", p[1], p[2], p[3] == "private" ? " [ style = dashed ]" : ""
    }
    print "  legend [ shape = plaintext, fontsize = 10, style = \"\", label = <<table border=\"0\" cellspacing=\"0\" cellpadding=\"1\">" \
          "<tr><td align=\"left\">box: library, oval: program</td></tr>" \
          "<tr><td align=\"left\">solid arrow: links publicly</td></tr>" \
          "<tr><td align=\"left\">dashed arrow: links privately</td></tr></table>> ];"
    print "}"
  }' "$work/targets.dot" > "$work/layers.dot"
dot -Tpng -Gdpi=80 "$work/layers.dot" -o docs/architecture.png
echo "docs/architecture.png"
