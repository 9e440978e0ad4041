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

start_xserver 800x600
start_and_switch "$program"
to_menu
open_chooser
destroy "$chooser" "the chooser"
wait_gone "" "$chooser_size"
expect_back_to Aukera "the chooser destroyed"
open_chooser
choose_bits 8

open_chart
destroy "$chart" "the chart"
wait_gone "" "$chart_size"
expect_back_to Form1 "the chart destroyed"
open_chart

open_stage
destroy "$onebit" "the stage"
wait_gone Bitbat
expect_back_to Form1 "the stage destroyed"
open_stage
click 115 688 # its return icon
wait_gone Bitbat

destroy "$nbit" "the n-bit screen"
expect_restore_and_end "the n-bit screen destroyed"
echo "$test_name: passed"
