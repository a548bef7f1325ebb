#!/usr/bin/env bash
# fresh-root-check.sh [--mirror URL] [--cached-root]: proves the README's commands on a bare
# Debian 12. Builds a minimal root (debootstrap --variant=minbase bookworm) from the Debian
# archive this machine's apt sources name, copies the checkout in (no build folders, no git)
# and, inside it as root, runs:
#   1. the play command, headless, with the shipped demo game: it must end with status 0;
#   2. the package command, as the README gives it (it installs what cpack and lintian need);
#   3. every other command block of the README (scripts/readme-commands.sh);
#   4. the test command, as the README gives it;
#   5. scripts/release.sh --apt: every release artifact made and checked, reusing the
#      builds of the steps before; the packages installed in the root with apt-get and used.
# Prints the time of each stage; on failure one line saying what failed. Needs root and
# debootstrap. --cached-root reuses build/fresh-root-cache/minbase.tar when there (made by
# an earlier run with this flag) to save the debootstrap on reruns by hand; CI builds fresh.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd -P)
mirror="" cached=false
while [ $# -gt 0 ]; do
    case $1 in
        --mirror) mirror=${2:?--mirror needs a URL}; shift 2 ;;
        --cached-root) cached=true; shift ;;
        -h | --help) sed -n '2,12s/^# \{0,1\}//p' "$0"; exit 0 ;;
        *) echo "fresh-root-check: unknown option $1" >&2; exit 2 ;;
    esac
done

# Runs on every exit: stops what still runs inside the root, unmounts in reverse order,
# removes the root (never crossing into a file system still mounted), then prints the
# stage times and, after a failure, the one line saying why.
work="" root="" reason="" mounted=() timings=()
cleanup() {
    local status=$? pid m
    trap - EXIT INT TERM
    set +e
    if [ -n "$work" ]; then
        for pid in $(ls /proc | grep -E '^[0-9]+$'); do
            [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && kill -9 "$pid" 2>/dev/null
        done
        for ((m = ${#mounted[@]} - 1; m >= 0; m--)); do
            umount "${mounted[m]}" 2>/dev/null || umount -l "${mounted[m]}" ||
                echo "fresh-root-check: could not unmount ${mounted[m]}" >&2
        done
        if grep -q " $work/" /proc/self/mounts; then
            echo "fresh-root-check: left $work in place: something is still mounted there" >&2
        else
            rm -rf --one-file-system "$work"
        fi
    fi
    if [ ${#timings[@]} -gt 0 ]; then
        echo "== fresh root: stage times (total ${SECONDS}s):"
        printf '   %s\n' "${timings[@]}"
    fi
    [ -z "$reason" ] || echo "fresh-root-check: FAILED: $reason" >&2
    exit "$status"
}
trap cleanup EXIT
trap 'reason="interrupted"; exit 130' INT
trap 'reason="stopped (TERM)"; exit 143' TERM
fail() {
    reason=$*
    exit 1
}
[ "$(id -u)" -eq 0 ] || fail "must run as root (debootstrap, mount and chroot need it)"
command -v debootstrap >/dev/null || fail "debootstrap is not installed (apt-get install debootstrap)"

# The first archive of the apt sources that serves bookworm's main component, from
# one-line .list entries or deb822 .sources stanzas.
sources_mirror() {
    local files=()
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && files+=("$f")
    done
    [ ${#files[@]} -gt 0 ] || return 0
    awk '
        function flush() {
            if (types ~ /(^| )deb( |$)/ && suites ~ /(^| )bookworm( |$)/ && comps ~ /(^| )main( |$)/ &&
                enabled != "no" && uris != "") { split(uris, u, " "); print u[1]; found = 1; exit }
            types = uris = suites = comps = enabled = ""
        }
        FNR == 1 { flush() }
        FILENAME ~ /\.list$/ {
            sub(/#.*/, ""); sub(/\[[^]]*\]/, "")
            if ($1 == "deb" && $3 == "bookworm") for (i = 4; i <= NF; i++) if ($i == "main") { print $2; found = 1; exit }
            next
        }
        /^[ \t]*#/ { next }
        /^[ \t]*$/ { flush(); next }
        {
            key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
            if (key == "types") types = $0; else if (key == "uris") uris = $0
            else if (key == "suites") suites = $0; else if (key == "components") comps = $0
            else if (key == "enabled") enabled = tolower($0)
        }
        END { if (!found) flush() }' "${files[@]}"
}
[ -n "$mirror" ] || mirror=$(sources_mirror)
[ -n "$mirror" ] || fail "no Debian archive for bookworm main in /etc/apt/sources.list{,.d} (give one with --mirror URL)"

mkdir -p "$src/build"
work=$(mktemp -d "$src/build/fresh-root.XXXXXX")
root=$work/root

stage_start=0
begin() {
    stage_name=$1
    stage_start=$SECONDS
    echo "== fresh root: $stage_name"
}
end() {
    local t=$((SECONDS - stage_start))
    timings+=("$(printf '%-32s %3dm%02ds' "$stage_name" $((t / 60)) $((t % 60)))")
    echo "== fresh root: $stage_name took ${t}s"
}

begin "minimal root (debootstrap)"
cache=$src/build/fresh-root-cache/minbase.tar
if $cached && [ -f "$cache" ]; then
    mkdir "$root" && tar -xf "$cache" -C "$root" || fail "could not unpack the cached root $cache"
else
    wget -q -T 20 -t 2 -O /dev/null "$mirror/dists/bookworm/Release" ||
        fail "the Debian archive $mirror could not be reached"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 || {
        tail -n 20 "$work/debootstrap.log" >&2
        fail "debootstrap of bookworm from $mirror failed (its log ends above)"
    }
    if $cached; then
        mkdir -p "${cache%/*}" && tar -cf "$cache" -C "$root" . || fail "could not write $cache"
    fi
fi
end

begin "copy of the checkout"
checkout=$root/root/sudoku
mkdir -p "$checkout"
if git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Tracked and new files as they stand in the working tree; ignored ones (build/) not.
    git -C "$src" ls-files -z --cached --others --exclude-standard |
        (cd "$src" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
        tar -C "$src" --null -T - -cf - | tar -xf - -C "$checkout"
else
    tar -C "$src" --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$checkout"
fi
end

mount_in() {  # mount_in TARGET MOUNT-ARGS...: mounts inside the root and remembers it
    local target=$root$1
    shift
    mkdir -p "$target"
    mount "$@" "$target" || fail "could not mount $target"
    mounted+=("$target")
}
mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mount_in /dev --bind /dev
mount_in /dev/pts --bind /dev/pts
mount_in /dev/shm -t tmpfs tmpfs

# in_root COMMAND: runs a shell command in the checkout inside the root, as root, with a
# clean environment.
# The network's trust comes with the machine, as its archive does: where this machine's
# certificate store holds authorities of its own (an HTTPS proxy in front of the npm
# registry, say), Node.js in the root is given them too, and nothing else of the host.
host_cas=/etc/ssl/certs/ca-certificates.crt
node_cas=()
if [ -s "$host_cas" ]; then
    cp "$host_cas" "$root/etc/host-ca-certificates.crt"
    node_cas=(NODE_EXTRA_CA_CERTS=/etc/host-ca-certificates.crt)
fi

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb "${node_cas[@]}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        /bin/bash -c "cd /root/sudoku && $1"
}

begin "play command (set-up, build, demo game)"
in_root "BGI_HEADLESS=1 BGI_SCRIPT=scripts/demo-game.txt ./scripts/play.sh" ||
    fail "the play command did not play the demo game to its end (status $?)"
end

begin "package command"
in_root "./scripts/package.sh" || fail "the package command failed (status $?)"
end

begin "README command blocks"
in_root "scripts/readme-commands.sh" || fail "a command block of the README failed (above)"
end

begin "test command"
in_root "./scripts/test.sh" || fail "the test command failed (status $?)"
end

begin "release (every artifact, checked)"
in_root "scripts/release.sh --apt" || fail "the release failed (status $?)"
end

echo "== fresh root: all passed"
