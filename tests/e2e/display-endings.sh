#!/usr/bin/env bash
# End to end on a real X server: however the program is ended after it has
# switched the display to 1024x768, the display comes back to 800x600 and no
# process of the program is left.  Each way runs on a fresh start of the program:
#   close   the cover is closed from outside (as a window manager's close button
#           does); the restore notice appears and its button restores and ends
#   INT, TERM, HUP   the signal ends the program, which restores on its way out
#   KILL    the program cannot act; its guardian restores
#
#   display-endings.sh PROGRAM CLOSEWINDOW-TOOL [WAY...]
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: display-endings.sh PROGRAM CLOSEWINDOW-TOOL [WAY...]}
closewindow=${2:?usage: display-endings.sh PROGRAM CLOSEWINDOW-TOOL [WAY...]}
shift 2
ways=("$@")
[ ${#ways[@]} -gt 0 ] || ways=(close INT TERM HUP KILL)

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
    *) fail "no such way to end the program: $way" ;;
    esac
    expect_size 800x600 "after $way"
    expect_ended "after $way"
    # The guardian speaks only when it had to restore the display itself.
    if grep -q "ozmaila-guardian: display restored" "$program_log"; then
        [ "$way" = KILL ] || fail "after $way the guardian restored the display, not the program"
        step "the guardian restored the display"
    else
        [ "$way" != KILL ] || fail "after KILL the guardian did not say it restored the display"
    fi
    passed=$((passed + 1))
done
echo "$test_name: ${passed} passed, 0 failed"
