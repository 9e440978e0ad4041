#!/usr/bin/env bash
# End to end under a window manager (openbox) on a real X server started at
# 800x600: each window is closed the way a desktop closes it, through the
# window manager (its close request, or Alt+F4), and what shows next is
# checked.  Closing the notice keeps the resolution (the cover then fills the
# 800x600 screen, and closing it ends the program); after a switch the cover,
# the menu, the one-bit screen opened from the menu and the n-bit screen go the
# way of their exit icon (the restore notice, whose button gives the size back
# and ends);
# the chooser gives the menu back; a stage's one-bit screen gives the n-bit
# screen back; the timing chart is put away, in the middle of a run and after
# it, and the result row's header brings it back whole.
#
#   window-manager.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: window-manager.sh PROGRAM}

close_by_wm() {
    wmctrl -i -c "$1" || fail "the window manager did not take the close request for $2"
    step "the window manager closes $2"
}

start_xserver 800x600
start_window_manager

step "the notice"
start_program "$program"
notice=$(wait_window Oharra 800x600) || exit 1
close_by_wm "$notice" "the notice"
# Closed, the notice keeps the resolution: the cover fills the screen as it is.
cover=$(wait_window Portada 800x600) || exit 1
size_is 800x600 || fail "the X screen changed to $(screen_size)"
step "the cover is shown at 800x600"
close_by_wm "$cover" "the cover"
expect_ended "the cover closed without a switch"
size_is 800x600 || fail "the X screen changed to $(screen_size)"

step "the cover"
start_and_switch "$program"
close_by_wm "$cover" "the cover"
expect_restore_and_end "the cover closed"

step "the menu"
start_and_switch "$program"
to_menu
close_by_wm "$menu" "the menu"
expect_restore_and_end "the menu closed"

step "the one-bit screen opened from the menu"
start_and_switch "$program"
to_menu
click 508 260 # the menu's one-bit button
onebit=$(wait_window Bitbat 1024x768) || exit 1
close_by_wm "$onebit" "the one-bit screen"
expect_restore_and_end "the one-bit screen closed"

step "the chooser, a stage, the chart and the n-bit screen"
start_and_switch "$program"
to_menu
open_chooser
close_by_wm "$chooser" "the chooser"
wait_gone "" "$chooser_size"
expect_back_to Aukera "the chooser closed"
open_chooser
choose_bits 8

click 429 348 # "+": a run of 17 steps, one every half second
sleep 2
open_chart
close_by_wm "$chart" "the chart in the middle of the run"
wait_gone "" "$chart_size"
expect_back_to Form1 "the chart closed in the middle of the run"
sleep 10 # the rest of the run
open_chart "$full_chart_size"
close_by_wm "$chart" "the chart after the run"
wait_gone "" "$chart_size"
expect_back_to Form1 "the chart closed after the run"
open_chart "$full_chart_size"

open_stage
wmctrl -i -a "$onebit"
xdotool key alt+F4
step "Alt+F4 on the stage"
wait_gone Bitbat
expect_back_to Form1 "the stage closed"

close_by_wm "$nbit" "the n-bit screen"
expect_restore_and_end "the n-bit screen closed"
echo "$test_name: passed"
