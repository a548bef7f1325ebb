#!/usr/bin/env bash
# seeds_test.sh TOOL README PUZZLES_DIR: regenerates every pair of the catalogue from the
# seed the README's table gives for it and compares both files byte for byte with the
# shipped ones, so that a change to the generator or the solver that alters the catalogue,
# or a wrong seed in the table, fails here.
set -euo pipefail
tool=$1 readme=$2 dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pairs=0 failed=0
for level in Easy Medium Hard; do
  # The table row of the level, e.g. "| Medium | 8 | 6 | 24 | 1 |".
  row=$(grep -E "^\| $level( |\()[^|]*\|( *[0-9]+ *\|){4} *$" "$readme" || true)
  [ -n "$row" ] || { echo "$readme: no seed row for $level"; exit 1; }
  read -r -a seeds <<< "$(echo "$row" | cut -d'|' -f3-6 | tr '|' ' ')"
  for number in 1 2 3 4; do
    seed=${seeds[number - 1]}
    "$tool" generate --level "$level" --seed "$seed" --out "$work/$level$number" > /dev/null
    for file in "$level$number.txt" "${level}${number}solved.txt"; do
      if ! cmp -s "$work/$file" "$dir/$file"; then
        echo "$dir/$file: not what seed $seed makes (generate --level $level --seed $seed)"
        failed=$((failed + 1))
      fi
    done
    pairs=$((pairs + 1))
  done
done
[ "$pairs" = 12 ] && [ "$failed" = 0 ]
