#!/usr/bin/env bash
# format.sh [--check]: applies the project's C++ style (.clang-format) to every tracked C++
# file, or with --check only lists the files that differ from it and fails when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ "${1:-}" != --check ]; then
  clang-format-14 -i "${files[@]}"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  clang-format-14 --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
[ ${#bad[@]} -eq 0 ] && exit 0
printf 'not formatted: %s\n' "${bad[@]}" >&2
echo "fix with: scripts/format.sh" >&2
exit 1
