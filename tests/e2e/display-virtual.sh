#!/usr/bin/env bash
# End to end on a real X server without RandR: the program cannot switch the
# display, so it takes the virtual 1024x768 screen instead.  The X screen stays
# at 800x600 throughout; the cover fills it at a scale of 800/1024, the restore
# notice too, and its button ends the program.  No guardian is ever started.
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
wait_window Oharra 800x600 >/dev/null
step "the notice is shown"
click 400 428 # the notice's accept button, on a screen of its real size
wait_window Portada 800x600 >/dev/null
step "the cover fills the screen"
wait_gone Oharra
[ -z "$(guardian_pids)" ] || fail "a guardian was started without a real switch"
size_is 800x600 || fail "the X screen changed to $(screen_size)"
click "$(scaled 160)" "$(scaled 688)" # the cover's exit icon
wait_window Oharra 800x600 >/dev/null
step "the restore notice is shown"
click "$(scaled 512)" "$(scaled 540)" # the restore notice's button
expect_ended "after the restore notice"
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
size_is 800x600 || fail "the X screen changed to $(screen_size)"
echo "$test_name: passed"
