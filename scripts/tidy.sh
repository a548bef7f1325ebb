#!/usr/bin/env bash
# tidy.sh [BUILD_DIR [PATH...]]: runs clang-tidy-14 with the checks of .clang-tidy over the
# project's own sources as BUILD_DIR (default build/release) compiles them, from its
# compile_commands.json: every source of ours it builds, or those under the PATHs given.
# Two files at a time, niced. Prints each finding once, on one line
# (file:line:col: warning: what [check]), and fails when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dir=${1:-build/release}
[ $# -gt 0 ] && shift
db=$dir/compile_commands.json
[ -f "$db" ] || { echo "tidy.sh: no $db: configure $dir first (scripts/build.sh $dir)" >&2; exit 2; }
command -v clang-tidy-14 >/dev/null || { echo "tidy.sh: needs clang-tidy-14 (scripts/deps.sh test)" >&2; exit 2; }

# The project's sources the build compiles (not generated ones, which live in build
# folders), under the PATHs if given. Read with grep, so that a bare machine needs neither
# git nor python.
built_sources() {
  grep -o '"file": *"[^"]*"' "$db" | sed 's/^"file": *"//; s/"$//' | while read -r f; do
    case $f in /*) ;; *) f=$root/$dir/$f ;; esac
    rel=${f#"$root"/}
    case $rel in /* | build/* | "$dir"/* | *[!a-zA-Z0-9_./-]*) continue ;; esac
    [[ $rel == *.cpp && -f $rel ]] || continue
    if [ $# -eq 0 ]; then echo "$rel"; continue; fi
    for p in "$@"; do
      p=${p%/}
      if [[ $rel == "$p" || $rel == "$p"/* ]]; then echo "$rel"; break; fi
    done
  done | sort -u
}
mapfile -t files < <(built_sources "$@")
[ ${#files[@]} -gt 0 ] || { echo "tidy.sh: no source of $dir under: $*" >&2; exit 2; }

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Findings in our own headers count too, each once however many files include it.
export TIDY_DB=$dir TIDY_LOGS=$logs
export TIDY_HEADERS="^$root/(bgi|include|src|sudoku|game|tools|tests|bench|examples)/"
printf '%s\0' "${files[@]}" | xargs -0 -n1 -P"${TIDY_JOBS:-2}" sh -c \
  'nice -n 10 clang-tidy-14 -p "$TIDY_DB" --quiet --header-filter="$TIDY_HEADERS" "$1" \
     >"$TIDY_LOGS/$(echo "$1" | tr / _).log" 2>/dev/null || true' tidy
findings=$(cat "$logs"/*.log | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' |
           sed "s|^$root/||" | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings"
  echo "tidy.sh: $(echo "$findings" | wc -l) findings in ${#files[@]} files" >&2
  exit 1
fi
echo "tidy.sh: ${#files[@]} files clean" >&2
