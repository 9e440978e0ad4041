#!/usr/bin/env bash
# End to end on a real X server started at 800x600, without a window manager:
# a window whose native window is destroyed outright (xdotool windowclose) is
# closed from outside, and the next time the program shows it, it appears.
# The chooser gives the menu back and opens again; the timing chart is put away
# and the result row's header brings it back; a stage's one-bit screen gives
# the n-bit screen back and opens again; the n-bit screen goes the way of its
# exit icon (the restore notice, whose button gives the size back and ends).
#
#   window-destroyed.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: window-destroyed.sh PROGRAM}

destroy() {
    xdotool windowclose "$1" || fail "could not destroy the window of $2"
    step "destroyed the window of $2"
}

expect_running() { alive "$program_pid" || fail "$1: the program has ended"; }

start_xserver 800x600
start_and_switch "$program"
to_menu
open_chooser
destroy "$chooser" "the chooser"
wait_gone "" "$chooser_size"
shown_window Aukera 1024x768 >/dev/null || fail "the menu is not shown after the chooser"
expect_running "the chooser destroyed"
open_chooser
choose_eight_bits

click 450 660 # the result row's header
chart=$(wait_window "" "$chart_size") || exit 1
step "the chart is shown"
destroy "$chart" "the chart"
wait_gone "" "$chart_size"
expect_running "the chart destroyed"
click 450 660
wait_window "" "$chart_size" >/dev/null
step "the header brings the chart back"

click 336 452 # block 4: the stage opens in the one-bit screen
onebit=$(wait_window Bitbat 1024x768) || exit 1
step "the stage is shown in the one-bit screen"
destroy "$onebit" "the stage"
wait_gone Bitbat
shown_window Form1 1024x768 >/dev/null || fail "the n-bit screen is not shown after the stage"
not_shown Oharra || fail "destroying the stage's window ended the program"
expect_running "the stage destroyed"
click 336 452
wait_window Bitbat 1024x768 >/dev/null
step "the stage opens again"
click 115 688 # its return icon
wait_gone Bitbat

destroy "$nbit" "the n-bit screen"
expect_restore_and_end "the n-bit screen destroyed"
echo "$test_name: passed"
