#!/usr/bin/env bash
# The layer check passes on the tree as it is, and fails, naming the file, on a
# copy where the window layer or the display layer reaches upwards.
set -euo pipefail
here=$(dirname "$0")
check=$here/../../scripts/check-layers.sh
src=$here/../../src
"$check" "$src" >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
expect_refused() { # FILE INCLUDE
    rm -rf "$tmp/src"
    cp -r "$src" "$tmp/src"
    sed -i "1a #include \"$2\"" "$tmp/src/$1"
    if out=$("$check" "$tmp/src" 2>&1); then
        echo "FAIL: an include of $2 in $1 passed the check" >&2
        exit 1
    fi
    grep -qF "$1: includes \"$2\"" <<<"$out" || { echo "FAIL: unexpected report: $out" >&2; exit 1; }
}
expect_refused winlayer/form.cpp app/program.h
expect_refused winlayer/formSurface.h ../screens/frmPortada.h
expect_refused winlayer/control.cpp display/displaymode.h
expect_refused display/displaymode.h winlayer/form.h
expect_refused display/randrdisplay.cpp ../app/program.h
echo "layer check: passes on the tree, refuses upward includes"
