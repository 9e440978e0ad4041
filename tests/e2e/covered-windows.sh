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

# take NAME: the whole screen's pixels now, the pointer moved off every
# control first.
take() {
    xdotool mousemove 3 3 && wait_until 5 pointer_at 3 3 || fail "could not move the pointer"
    xwd -root -silent >"$shots/$1.xwd" || fail "could not take a screenshot ($1)"
}

# settled NAME: two screenshots in a row, a fifth of a second apart, agree.
settled() {
    cp "$shots/$1.xwd" "$shots/$1.before.xwd" 2>/dev/null
    sleep 0.2
    take "$1"
    cmp -s "$shots/$1.xwd" "$shots/$1.before.xwd"
}

# shot NAME: the screen once it has finished painting.
shot() {
    rm -f "$shots/$1.xwd"
    wait_until 10 settled "$1" || fail "the screen did not settle within 10 s ($1)"
}

matches() {
    take "$1"
    cmp -s "$shots/$1.xwd" "$shots/$2.xwd"
}

# same NAME BEFORE WHAT: within a deadline the screen shows what it showed
# in the screenshot BEFORE (the window manager's raise and the repaint it
# causes may take a while on a loaded machine).
same() {
    wait_until 10 matches "$1" "$2" || fail "$3: the screen differs from before"
    step "$3: the screen is as it was"
}

raise() {
    wmctrl -i -a "$1" || fail "the window manager did not raise $2"
    step "the window manager raises $2"
}

start_xserver 800x600
shots=$(mktemp -d "${TMPDIR:-/tmp}/ozmaila-shots.XXXXXX")
trap 'rm -rf "$shots"; cleanup' EXIT
start_window_manager
start_and_switch "$program"
to_menu
shot menu
open_chooser
choose_eight_bits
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
