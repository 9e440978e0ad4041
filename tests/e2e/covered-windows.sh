#!/usr/bin/env bash
# End to end under a window manager (openbox) on a real X server: the screens
# the n-bit screen and a stage cover give back their pixels, yet a screen the
# window manager brings to the front shows whole and as it was, and so does
# each screen the program goes back to.
#
#   covered-windows.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: covered-windows.sh PROGRAM}

start_xserver 800x600
start_window_manager
start_and_switch "$program"
to_menu
shot menu
open_chooser
choose_bits 8
shot nbit
! cmp -s "$shots/menu.xwd" "$shots/nbit.xwd" || fail "the n-bit screen looks like the menu"

raise "$menu" "the menu, beneath the n-bit screen"
same menu-raised menu "the menu raised"
raise "$nbit" "the n-bit screen"
same nbit-raised nbit "the n-bit screen raised again"

open_stage
shot stage
# The stage's return icon, with the mouse: from the keyboard the n-bit screen's
# focused control would show its ring when it is back.
click 114 688
wait_gone Bitbat
expect_back_to Form1 "the stage's return"
same nbit-back nbit "back from the stage"
raise "$menu" "the menu, beneath the n-bit screen and the stage before"
same menu-raised-again menu "the menu raised again"
