#!/usr/bin/env bash
# readme-commands.sh: runs every ```sh block of README.md in order, from the top folder,
# each in a shell of its own that stops at its first failing command. Headless
# (BGI_HEADLESS=1): a program that would open a window ends at its first wait for input.
# Builds use every core. The two quick-start commands (```shell blocks) are run by
# fresh-root-check.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
export BGI_HEADLESS=1 CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
blocks=0
while IFS= read -r -d '' block; do
    line=${block%%$'\n'*}
    commands=${block#*$'\n'}
    echo "== README.md line $line:"
    printf '%s' "$commands" | sed 's/^/   $ /'
    bash -e -o pipefail -c "$commands" ||
        { echo "readme-commands: the block at README.md line $line failed" >&2; exit 1; }
    blocks=$((blocks + 1))
done < <(awk '
    /^```sh[ \t]*$/ { start = FNR; text = ""; next }
    /^```/ && start { printf "%d\n%s%c", start + 1, text, 0; start = 0; next }
    start { text = text $0 "\n" }' README.md)
[ "$blocks" -gt 0 ] || { echo "readme-commands: README.md has no \`\`\`sh block" >&2; exit 1; }
echo "== README.md: $blocks command blocks passed"
