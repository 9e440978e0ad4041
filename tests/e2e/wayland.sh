#!/usr/bin/env bash
# End to end on Wayland: a headless Weston with its socket in a runtime folder
# of its own, and the program on it through Qt's Wayland platform.  There is no
# X server to switch, so the program takes the virtual display and starts no
# guardian.  The cover is the first window shown on a 1024x768 output and on a
# 1280x800 one alike: no notice offers a switch that cannot happen.  SIGTERM ends the program cleanly: exit
# status 0 and no process of it left.  (A headless Weston has no pointer, so
# the icons cannot be clicked here.)
#
#   wayland.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: wayland.sh PROGRAM}

start_headless_weston() {
    start_weston "headless Weston at $1" --backend=headless-backend.so \
        --width="${1%x*}" --height="${1#*x}" --no-config
}

# Output size, the first window and the window that must not be shown with it.
for case in 1024x768:Portada:Oharra 1280x800:Portada:Oharra; do
    IFS=: read -r size first other <<<"$case"
    start_headless_weston "$size"
    start_program_on_weston "$program"
    wait_until 20 painted "$first" || fail "no window \"$first\" was shown on the $size output"
    step "the window \"$first\" is shown"
    ! titled "$other" || fail "the window \"$other\" was shown too"
    [ -z "$(pgrep -P "$program_pid")" ] || fail "the program started a process: $(pgrep -a -P "$program_pid")"
    step "no guardian: the virtual display serves"
    kill -TERM "$program_pid"
    wait_until 10 program_gone || fail "SIGTERM did not end the program"
    exit_status=0
    wait "$program_pid" 2>/dev/null || exit_status=$?
    [ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
    program_pid=
    step "SIGTERM ended the program (exit status 0)"
    # Anything the program said besides its protocol log stands out.
    if grep -v '^\[ *[0-9.]*\]' "$program_log" | grep -v '^QStandardPaths:' | grep -q .; then
        fail "the program complained: $(grep -v '^\[ *[0-9.]*\]' "$program_log" | head -n 5)"
    fi
    stop_weston
done
echo "$test_name: passed"
