#!/usr/bin/env bash
# python-check.sh [--apt] --wheel FILE | --deb FILE: installs the Python module as its users
# do and runs the Python examples there, headless, to the pictures of their C++ and C
# originals (docs/turtle.png, docs/bgi/barchart.png, docs/bgi/rubberband.png), byte for byte:
#   --wheel FILE   pip installs the wheel into a new virtual environment (python3 -m venv);
#   --deb FILE     the package python3-spritecanvas: with --apt installed with apt-get into
#                  this root (as in the bare root CI builds), without it unpacked into a
#                  temporary folder that Debian's Python is pointed at.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
apt=false
[ "${1:-}" = --apt ] && { apt=true; shift; }
[ $# -eq 2 ] && [[ $1 == --wheel || $1 == --deb ]] && [ -f "$2" ] ||
  { echo "usage: python-check.sh [--apt] --wheel FILE | --deb FILE" >&2; exit 2; }
kind=${1#--} file=$(realpath "$2")
fail() { echo "python-check: FAILED: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python=/usr/bin/python3

if [ "$kind" = wheel ]; then
  "$python" -m venv "$work/venv" || fail "cannot make a virtual environment (python3-venv)"
  "$work/venv/bin/pip" install --no-index --quiet "$file" || fail "pip cannot install $file"
  python=$work/venv/bin/python
elif $apt; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$file" >/dev/null ||
    fail "apt-get install $file"
else
  dpkg-deb -x "$file" "$work/root" || fail "cannot unpack $file"
  export PYTHONPATH=$work/root/usr/lib/python3/dist-packages
fi
where=$(cd "$work" && "$python" -c 'import spritecanvas; print(spritecanvas.__file__)') ||
  fail "the installed module does not import"
echo "python-check: the module from the $kind: $where"

# example|its picture|what makes it write the picture: arguments, or an input script
examples=("turtle_tour|docs/turtle.png|--png turtle.png"
          "barchart|docs/bgi/barchart.png|"
          "rubberband|docs/bgi/rubberband.png|examples/classic/rubberband.txt")
for example in "${examples[@]}"; do
  IFS='|' read -r name picture how <<<"$example"
  mkdir "$work/$name"
  args=() script=$work/$name/input.txt
  case $how in
    --png*) read -ra args <<<"$how" && script="" ;;
    "") echo "snapshot $(basename "$picture")" >"$script" ;;
    *) cp "$how" "$script" ;;
  esac
  (cd "$work/$name" && env BGI_HEADLESS=1 ${script:+BGI_SCRIPT=$script} "$python" \
    "$repo/examples/python/$name.py" "${args[@]}") || fail "examples/python/$name.py failed"
  cmp -s "$work/$name/$(basename "$picture")" "$picture" ||
    fail "examples/python/$name.py drew other pixels than $picture"
  echo "python-check: examples/python/$name.py drew $picture"
done
