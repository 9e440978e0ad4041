#!/usr/bin/env bash
# Started without a display (DISPLAY unset, or naming a server that is not
# there, and no Wayland), the program says so in one line on standard error
# and ends with status 1: no abort, no core file.
#
#   no-display.sh PROGRAM
set -uo pipefail
program=${1:?usage: no-display.sh PROGRAM}
here=$(mktemp -d "${TMPDIR:-/tmp}/ozmaila-nodisplay.XXXXXX")
trap 'rm -rf "$here"' EXIT
cd "$here" || exit 1
ulimit -c unlimited 2>/dev/null # an abort would leave its core here

fail() {
    echo "FAIL: $*" >&2
    echo "no-display: FAILED" >&2
    exit 1
}

for display in "" ":4242"; do
    name=${display:-unset}
    status=0
    if [ -z "$display" ]; then
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
            timeout 20 "$program" >out 2>err || status=$?
    else
        env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY="$display" \
            timeout 20 "$program" >out 2>err || status=$?
    fi
    [ "$status" -eq 1 ] || fail "DISPLAY $name: exit status $status: $(head -n 3 err)"
    [ "$(wc -l <err)" -eq 1 ] || fail "DISPLAY $name: not one line: $(head -n 5 err)"
    grep -q "^ozmaila: no display found" err || fail "DISPLAY $name: it said: $(cat err)"
    [ ! -s out ] || fail "DISPLAY $name: it wrote to standard output: $(head -n 3 out)"
    [ -z "$(find . -name 'core*')" ] || fail "DISPLAY $name: a core file was written"
    echo "-- DISPLAY $name: exit status 1, one line: $(cat err)"
done
echo "no-display: passed"
