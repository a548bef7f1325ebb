#!/usr/bin/env bash
# doc-check.sh BUILD_DIR: fails, naming the page and line, when README.md or a page of docs/
# names what does not exist: a script (scripts/X.sh), an option or a choice its usage line
# (the script's second line) does not list, a CMake target the build in BUILD_DIR lacks
# (--target T), or a file of the tree (a `backticked` path under a top folder, or a link).
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 1 ] || { echo "usage: scripts/doc-check.sh BUILD_DIR" >&2; exit 2; }
targets=$(cmake --build "$1" --target help | sed -n 's/^\.\.\. \([^ ]*\).*/\1/p')
TARGETS=$targets python3 - README.md docs/*.md <<'EOF'
import os, re, sys

targets = set(os.environ["TARGETS"].split())
tops = {name for name in os.listdir(".") if not name.startswith(".") and name != "build"}
faults = []


def usage(script):
    """The options and the choices (a|b|c) of a script's usage line."""
    with open(script) as f:
        f.readline()
        line = f.readline()
    name = os.path.basename(script)
    if not line.startswith("# " + name):
        return set(), set()
    usage = line[len("# " + name):].split(": ", 1)[0]
    options = set(re.findall(r"--[a-z][a-z0-9-]*", usage))
    first = re.match(r"\s*\[?([a-z][a-z0-9-]*(?:\|[a-z][a-z0-9-]*)+)\]?", usage)
    return options, set(first.group(1).split("|")) if first else set()


def check_script(page, number, name, args):
    script = "scripts/" + name + ".sh"
    if not os.path.isfile(script):
        faults.append(f"{page}:{number}: no script {script}")
        return
    options, choices = usage(script)
    words = [word.rstrip(".,:") for word in args.split()]
    for word in words:
        if word.startswith("--") and word.split("=")[0] not in options:
            faults.append(f"{page}:{number}: {script} has no option {word}")
    if choices and words and re.fullmatch(r"[a-z][a-z0-9-]*", words[0]) and words[0] not in choices:
        faults.append(f"{page}:{number}: {script} takes no argument {words[0]}")


def check_path(page, number, path, base):
    if os.path.exists(os.path.normpath(os.path.join(base, path.split("#")[0]))):
        return
    if not re.search(r"[*<>$…]|\.\.\.|(^|/)[A-Z][A-Z_]+(\.\w+)?(/|$)", path):  # no placeholder
        faults.append(f"{page}:{number}: no file {path}")


for page in sys.argv[1:]:
    base = os.path.dirname(page)
    for number, line in enumerate(open(page), 1):
        for name, args in re.findall(r"scripts/([a-z0-9-]+)\.sh((?:[ \t]+[^\s`|;&)<>#\\\[]+)*)", line):
            check_script(page, number, name, args)
        for names in re.findall(r"--target((?:[ \t]+[a-z][A-Za-z0-9_.-]*)+)", line):
            for target in (name.rstrip(".,:") for name in names.split()):
                if target not in targets:
                    faults.append(f"{page}:{number}: no CMake target {target}")
        for path in re.findall(r"`([A-Za-z0-9_.-]+(?:/[A-Za-z0-9_.*<>$…-]*)+)`", line):
            if path.split("/")[0] in tops and not re.fullmatch(r"scripts/[a-z0-9-]+\.sh", path):
                check_path(page, number, path, ".")
        for path in re.findall(r"\]\(([^)\s]+)\)", line):
            if not re.match(r"[a-z]+:|#", path):
                check_path(page, number, path, base)

for fault in faults:
    print("doc-check.sh: " + fault, file=sys.stderr)
sys.exit(1 if faults else 0)
EOF
