#!/usr/bin/env bash
# End to end on a real X server: however the program is ended after it has
# switched the display to 1024x768, the display comes back to 800x600 and no
# process of the program is left.  Each way runs on a fresh start of the program:
#   close   the cover is closed from outside (as a window manager's close button
#           does); the restore notice appears and its button restores and ends
#   INT, TERM, HUP   the signal ends the program, which restores on its way out
#   KILL    the program cannot act; its guardian restores
#   guardian   the guardian is killed first: the program starts a new one,
#           which restores when the program is killed in its turn
#
#   display-endings.sh PROGRAM CLOSEWINDOW-TOOL [WAY...]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: display-endings.sh PROGRAM CLOSEWINDOW-TOOL [WAY...]}
closewindow=${2:?usage: display-endings.sh PROGRAM CLOSEWINDOW-TOOL [WAY...]}
shift 2
ways=("$@")
[ ${#ways[@]} -gt 0 ] || ways=(close INT TERM HUP KILL guardian)

# Another guardian than the one given runs.
new_guardian() { [ -n "$(guardian_pids)" ] && [ "$(guardian_pids)" != "$1" ]; }

start_xserver 800x600
passed=0
for way in "${ways[@]}"; do
    step "ending by $way"
    start_and_switch "$program"
    case $way in
    close)
        "$closewindow" "$cover" || fail "could not send the close request"
        step "asked the cover to close"
        wait_window Oharra 1024x768 >/dev/null
        step "the restore notice is shown"
        click 512 540
        ;;
    INT | TERM | HUP | KILL)
        kill "-$way" "$program_pid"
        ;;
    guardian)
        first=$(guardian_pids)
        [ -n "$first" ] || fail "no guardian runs after the switch"
        kill -KILL "$first"
        wait_until 10 new_guardian "$first" || fail "no new guardian took the place of $first"
        grep -q "a new one took its place" "$program_log" || fail "the program did not say so"
        step "a new guardian ($(guardian_pids)) took the place of $first"
        expect_running "the guardian's end"
        size_is 1024x768 || fail "the X screen changed to $(screen_size)"
        kill -KILL "$program_pid"
        ;;
    *) fail "no such way to end the program: $way" ;;
    esac
    expect_size 800x600 "after $way"
    expect_ended "after $way"
    # The guardian speaks only when it had to restore the display itself.
    if grep -q "ozmaila-guardian: display restored" "$program_log"; then
        [ "$way" = KILL ] || [ "$way" = guardian ] ||
            fail "after $way the guardian restored the display, not the program"
        step "the guardian restored the display"
    else
        [ "$way" != KILL ] && [ "$way" != guardian ] ||
            fail "after $way the guardian did not say it restored the display"
    fi
    passed=$((passed + 1))
done
echo "$test_name: ${passed} passed, 0 failed"
