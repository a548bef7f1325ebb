#!/usr/bin/env bash
# tree-digest.sh DIR: one SHA-256 over every file of DIR, names and contents: two folders
# with the same digest hold the same bytes under the same names.
set -euo pipefail
cd "${1:?usage: tree-digest.sh DIR}"
find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum | sha256sum | cut -d' ' -f1
