#!/usr/bin/env bash
# End to end under openbox on a real X server at 800x600: one copy of the
# program per display.  A second start while the first runs (switched to
# 1024x768) ends at once with status 0, shows nothing, leaves the display
# alone and brings the first copy's window back to the front, minimised as it
# was.  The display ends at 800x600 whichever way the first copy ends: by its
# exit icon and the restore notice, or killed (its guardian restores).  A
# start after the first copy was killed is a first start again.
#
#   one-copy.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: one-copy.sh PROGRAM}

second_log=$session_home/second.log
second_pid=
second_gone() { ! alive "$second_pid"; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# A second start: it ends with status 0 and the first copy goes on as it was.
second_start() {
    QT_QPA_PLATFORM=xcb "$program" >"$second_log" 2>&1 &
    second_pid=$!
    step "second copy started ($second_pid)"
    wait_until 10 second_gone || fail "the second copy is still running"
    local status=0
    wait "$second_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the second copy ended with status $status: $(cat "$second_log")"
    ! grep -q . "$second_log" || fail "the second copy said: $(head -n 3 "$second_log")"
    step "the second copy ended at once (exit status 0)"
    expect_running "the second start"
    wait_gone Oharra
    size_is 1024x768 || fail "the X screen changed to $(screen_size)"
}

start_xserver 800x600
start_window_manager

step "the first copy ends by its exit icon"
start_and_switch "$program"
xdotool windowminimize "$cover" || fail "could not minimise the cover"
wait_until 10 not_shown Portada || fail "the cover was not minimised"
step "the cover is minimised"
second_start
cover=$(wait_window Portada 1024x768) || exit 1
wait_until 10 active_is "$cover" || fail "the cover is shown but not in front"
step "the first copy's cover is back in front"
click 160 688 # the exit icon
expect_restore_and_end "the first copy's exit icon"

step "the first copy is killed"
start_and_switch "$program"
second_start
kill -KILL "$program_pid"
expect_size 800x600 "after the first copy was killed"
expect_ended "the first copy killed"

step "a start after the killed copy"
start_program "$program"
wait_window Oharra 800x600 >/dev/null
step "the notice is shown: the killed copy's lock and socket are gone"
kill -TERM "$program_pid"
expect_ended "SIGTERM"
size_is 800x600 || fail "the X screen changed to $(screen_size)"
echo "$test_name: passed"
