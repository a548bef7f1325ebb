#!/bin/sh
# news-to-changelog.sh NEWS.md PACKAGE "NAME <ADDRESS>": writes the Debian changelog of
# PACKAGE from the release notes, one entry per "## X.Y.Z (YYYY-MM-DD)" section, each
# "- " item of it becoming a "* " line (its continuation lines kept, re-indented).
set -eu
[ $# -eq 3 ] || { echo "usage: news-to-changelog.sh NEWS.md PACKAGE 'NAME <ADDRESS>'" >&2; exit 2; }
awk -v package="$2" -v maintainer="$3" -v news="$1" '
    function close_entry() {
        if (date == "") return
        cmd = "date -u -R -d " date
        cmd | getline stamp
        close(cmd)
        printf "\n -- %s  %s\n", maintainer, stamp
        date = ""
    }
    /^## / {
        if (!match($0, /^## [0-9]+\.[0-9]+\.[0-9]+ \([0-9]+-[0-9]+-[0-9]+\)$/)) {
            printf "%s:%d: not a release heading \"## X.Y.Z (YYYY-MM-DD)\"\n", news, FNR > "/dev/stderr"
            failed = 1; exit 1
        }
        close_entry()
        if (entries++) print ""
        version = $2; date = substr($3, 2, length($3) - 2)
        printf "%s (%s) unstable; urgency=medium\n\n", package, version
        next
    }
    date != "" && /^- / { sub(/^- /, ""); print "  * " $0; next }
    date != "" && /^  [^ ]/ { sub(/^  /, ""); print "    " $0; next }
    END { if (!failed) close_entry() }' "$1"
