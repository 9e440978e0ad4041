#!/usr/bin/env bash
# End to end on two X servers: started with -display naming one while DISPLAY
# names the other, the program measures, switches, guards, restores and locks
# the display it shows on, and leaves the other alone.
#   switch   --switch-resolution: the shown display goes to 1024x768, with a
#            guardian and a lock named after it; a second start on
#            unix:NUMBER finds the first copy; SIGTERM puts 800x600 back; the
#            other display stays at 1920x1080 throughout
#   ask      the other display at 1024x768: the notice asks all the same, on
#            the shown display at 800x600
#
#   display-option.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: display-option.sh PROGRAM}

# The shown display is the lib's own ($DISPLAY for its checks); the other is
# in DISPLAY for the program only.
start_xserver 800x600
shown=$DISPLAY
other=$("$here/xserver.sh" start 1920x1080) || fail "could not start the other X server"
trap '"$here/xserver.sh" stop "$other"; cleanup' EXIT
other_size() { DISPLAY=$other screen_size; }
other_is() {
    [ "$(other_size)" = "$1" ] || fail "$2: the other display $other is at $(other_size)"
}
step "the other X server $other at $(other_size)"
lock_of() { echo "$XDG_RUNTIME_DIR/ozmaila-xcb_${1#:}.lock"; }

step "switch"
DISPLAY=$other start_program "$program" -display "$shown" --switch-resolution
expect_size 1024x768 "-display $shown --switch-resolution"
wait_window Portada 1024x768 >/dev/null
other_is 1920x1080 "after the switch"
[ -n "$(guardian_pids)" ] || fail "no guardian looks after $shown"
! pgrep -f "ozmaila-guardian $other " >/dev/null || fail "a guardian looks after $other"
step "a guardian looks after $shown only"
[ -e "$(lock_of "$shown")" ] || fail "no lock names $shown: $(ls "$XDG_RUNTIME_DIR")"
[ ! -e "$(lock_of "$other")" ] || fail "a lock names $other"
step "the lock names $shown"

second_log=$session_home/second.log
status=0
DISPLAY=unix$shown QT_QPA_PLATFORM=xcb timeout 20 "$program" >"$second_log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the start on unix$shown ended with status $status: $(cat "$second_log")"
! grep -q . "$second_log" || fail "the start on unix$shown said: $(head -n 3 "$second_log")"
expect_running "the start on unix$shown"
step "a start on unix$shown found the first copy and ended"

kill -TERM "$program_pid"
expect_size 800x600 "after SIGTERM"
expect_ended "SIGTERM"
other_is 1920x1080 "after the restore"

step "ask"
xrandr --display "$other" --output DUMMY0 --mode 1024x768 || fail "xrandr could not set 1024x768 on $other"
other_is 1024x768 "set from outside"
DISPLAY=$other start_program "$program" -display "$shown"
wait_window Oharra 800x600 >/dev/null
step "the notice asks on $shown at 800x600"
kill -TERM "$program_pid"
expect_ended "SIGTERM at the notice"
size_is 800x600 || fail "the X screen changed to $(screen_size)"
other_is 1024x768 "at the end"
echo "$test_name: passed"
