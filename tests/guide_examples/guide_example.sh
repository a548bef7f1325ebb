#!/usr/bin/env bash
# guide_example.sh PROGRAM SCRIPT_BASE PICTURE: runs a guide program headless in a folder of
# its own, with SCRIPT_BASE.txt as its input when there is one, else a script that takes
# NAME.png at its first wait; the program must end with status 0 and take NAME.png, and
# each snapshot it takes must be the picture of that name beside PICTURE, byte for byte (the
# PNGs are written by the same encoder from the same pixels).
set -euo pipefail
program=$1 base=$2 picture=$3
name=$(basename "$picture")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
script=$base.txt
[ -f "$script" ] || { script=$work/script.txt; echo "snapshot $name" >"$script"; }
(cd "$work" && BGI_HEADLESS=1 BGI_SCRIPT="$script" "$program") ||
  { echo "$(basename "$program"): exit status $?" >&2; exit 1; }
[ -f "$work/$name" ] || { echo "$(basename "$program"): no $name taken" >&2; exit 1; }
for shot in "$work"/*.png; do
  approved=$(dirname "$picture")/$(basename "$shot")
  cmp -s "$shot" "$approved" ||
    { echo "$(basename "$program"): $(basename "$shot") differs from $approved (scripts/library-docs.sh redraws it)" >&2; exit 1; }
  echo "$(basename "$program"): $(basename "$shot") as in the guide"
done
