#!/usr/bin/env bash
# batch_test.sh TOOL PUZZLES_DIR: solve --lines on the catalogue's twelve puzzles as lines,
# between a comment, a blank line, a bad line and puzzles with no and several solutions,
# must print what solve FILE prints for each, in order, and exit 1 for the bad line.
set -euo pipefail
tool=$1 dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
as_line() { tr -s ' \n' '\n\n' < "$1" | grep . | tr -d '\n'; }
{
  echo "# the catalogue"
  echo
  for f in "$dir"/{Easy,Medium,Hard}[1-4].txt; do as_line "$f"; echo; done
  echo "12345"
  printf '11%079d\n' 0    # two 1s in the first row
  printf '%081d\r\n' 0    # the empty grid, with a DOS line end
} > "$work/in"
{
  for f in "$dir"/{Easy,Medium,Hard}[1-4].txt; do "$tool" solve "$f" | tr -d ' \n'; echo; done
  printf 'bad\nnone\nseveral\n'
} > "$work/expected"
status=0
"$tool" solve --lines "$work/in" --jobs 3 > "$work/out" 2> "$work/err" || status=$?
diff "$work/expected" "$work/out"
[ "$status" = 1 ] || { echo "exit status $status, 1 expected"; exit 1; }
grep -qx "$work/in: line 15: 5 characters, 81 needed" "$work/err" || { cat "$work/err"; exit 1; }
grep -q "^12 solved, 1 none, 1 several, 1 bad lines; " "$work/err" || { cat "$work/err"; exit 1; }
# Standard input, the default number of jobs, no bad line: status 0, no progress bar
# (standard error is no terminal here).
grep -v 12345 "$work/in" | "$tool" solve --lines - > "$work/out2" 2> "$work/err2"
grep -v bad "$work/expected" | diff - "$work/out2"
[ "$(wc -l < "$work/err2")" = 1 ] || { cat "$work/err2"; exit 1; }
