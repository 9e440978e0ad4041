#!/usr/bin/env bash
# End to end on a real X server without RandR: the program cannot switch the
# display, so no notice offers it; the cover comes at once and fills the 800x600
# screen at a scale of 800/1024.  Its exit icon ends the program without a
# restore notice, the X screen stays at 800x600 throughout and no guardian is
# ever started.
#
#   display-virtual.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: display-virtual.sh PROGRAM}

# Design pixels of the 1024x768 screen to pixels of the 800x600 one.
scaled() { echo $(($1 * 800 / 1024)); }

start_xserver 800x600 -extension RANDR
start_program "$program"
wait_window Portada 800x600 >/dev/null
step "the cover fills the screen"
wait_gone Oharra
[ -z "$(guardian_pids)" ] || fail "a guardian was started without a real switch"
size_is 800x600 || fail "the X screen changed to $(screen_size)"
click "$(scaled 160)" "$(scaled 688)" # the cover's exit icon
expect_ended "after the exit icon"
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
size_is 800x600 || fail "the X screen changed to $(screen_size)"
echo "$test_name: passed"
