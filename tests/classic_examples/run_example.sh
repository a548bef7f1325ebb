#!/bin/sh
# run_example.sh PROGRAM EXAMPLES_DIR NAME OUT_DIR: runs a classic example headless with
# its input script EXAMPLES_DIR/NAME.txt, or one that takes a snapshot at its first wait,
# and leaves the snapshot in OUT_DIR/NAME.png. Fails when the program fails or leaves none.
set -eu
program=$(realpath "$1") examples=$(realpath "$2") name=$3 out=$4
mkdir -p "$out"
out=$(realpath "$out")
script=$examples/$name.txt
if [ ! -f "$script" ]; then
  script=$out/$name.txt
  echo "snapshot $name.png" >"$script"
fi
rm -f "$out/$name.png"
(cd "$out" && BGI_HEADLESS=1 BGI_SCRIPT="$script" "$program")
[ "$script" = "$examples/$name.txt" ] || rm -f "$script"
[ -f "$out/$name.png" ] || { echo "$name left no snapshot" >&2; exit 1; }
