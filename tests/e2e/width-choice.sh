#!/usr/bin/env bash
# End to end under a window manager (openbox) on a real X server: a width
# chosen while the n-bit screen of another width is still up gives that width.
# A person opens the n-bit screen at 8 bits and runs it, brings the menu to
# the front with the window manager (it stays mapped behind the n-bit screen),
# opens the chooser, picks 4 bits and accepts: the screen shows exactly what a
# 4-bit screen opened afresh shows, not the 8-bit screen with its run.
#
#   width-choice.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: width-choice.sh PROGRAM}

start_xserver 800x600
start_window_manager
start_and_switch "$program"
to_menu
open_chooser
choose_bits 8
click 429 348 # "+": a run of 17 steps, one every half second
sleep 9       # the whole run
shot eight

raise "$menu" "the menu, as Alt+Tab does"
open_chooser
choose_bits 4
shot chosen
! cmp -s "$shots/eight.xwd" "$shots/chosen.xwd" || fail "the 8-bit screen came back for 4 bits"

click 114 688 # the n-bit screen's back icon
expect_back_to Aukera "the back icon"
open_chooser
choose_bits 4
same afresh chosen "a 4-bit screen opened afresh"
echo "$test_name: passed"
