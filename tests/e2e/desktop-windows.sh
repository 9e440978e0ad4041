#!/usr/bin/env bash
# End to end under a window manager (openbox) on a real X server started at
# 800x600: what the windows tell the desktop.  Each screen is full-screen to
# the window manager and keeps its size when asked to resize; the chooser and
# the chart are transient for the screen that opened them and stay above it
# under Alt+Tab and minimising (minimising either the chooser or the menu
# takes the other along, and bringing the menu back brings both); the chooser
# asks for no minimise or maximise button; every window is listed under a real
# title; a double-click on the flag opens the menu only.
#
#   desktop-windows.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: desktop-windows.sh PROGRAM}

has_prop() { xprop -id "$1" "$2" 2>/dev/null | grep -q -- "$3"; }
lacks_prop() { ! xprop -id "$1" "$2" 2>/dev/null | grep -q -- "$3"; }

# expect WHAT CHECK ARGUMENT...: the check holds within 10 s.
expect() {
    local what=$1
    shift
    wait_until 10 "$@" || fail "$what"
    step "$what"
}

fullscreen() { has_prop "$1" _NET_WM_STATE _NET_WM_STATE_FULLSCREEN; }
transient_for() { has_prop "$1" WM_TRANSIENT_FOR "# $(printf '0x%x' "$2")\$"; }
hidden() { has_prop "$1" _NET_WM_STATE _NET_WM_STATE_HIDDEN; }
not_hidden() { lacks_prop "$1" _NET_WM_STATE _NET_WM_STATE_HIDDEN; }

# The window's place in the window manager's stacking order, bottom first.
# The window manager may drop a request that comes while it is busy (the end
# of an Alt+Tab): these ask again until what they check holds.
minimise_hides() { xdotool windowminimize "$1" && wait_until 1 hidden "$2"; }
activate_shows() { wmctrl -i -a "$1" && wait_until 1 not_hidden "$2"; }

stack_index() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' |
        awk -v id="$(printf '0x%x' "$1")" '$1 == id {print NR}'
}
in_front_of() {
    local a b
    a=$(stack_index "$1") && b=$(stack_index "$2") && [ -n "$a" ] && [ -n "$b" ] && [ "$a" -gt "$b" ]
}

listed() { wmctrl -l | grep -qF -- " $1"; }

# Motif hints: the functions (the second number) name no minimise (8) nor
# maximise (16), and neither do the decorations (the third: 32 and 64).
no_minimise_or_maximise() {
    local hints functions decorations
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //') || return 1
    IFS=', ' read -r _ functions decorations _ <<<"$hints"
    [ -n "$decorations" ] && ((!(functions & 24) && !(decorations & 96)))
}

size_of() { xwininfo -id "$1" | awk '/Width:/ {w = $2} /Height:/ {print w "x" $2}'; }
resized() { [ "$(size_of "$1")" != 1024x768 ]; }

start_xserver 800x600
start_window_manager

start_program "$program"
notice=$(wait_window Oharra 800x600) || exit 1
expect "the notice is full-screen" fullscreen "$notice"
click 400 428 # the notice's accept button
expect_size 1024x768 "after accepting the notice"
cover=$(wait_window Portada 1024x768) || exit 1
expect "the cover is full-screen" fullscreen "$cover"

point_at_flag() { xdotool mousemove 511 298 && wait_until 5 pointer_at 511 298; }
point_at_flag || fail "could not move the pointer to the flag"
xdotool click --repeat 2 --delay 80 1 || fail "could not double-click"
step "double-clicked the Basque flag"
menu=$(wait_window Aukera 1024x768) || exit 1
one_bit_shown() { shown_window Bitbat >/dev/null; }
! wait_until 2 one_bit_shown || fail "the double-click opened the one-bit trainer too"
step "the double-click opened the menu only"
expect "the menu is full-screen" fullscreen "$menu"

wmctrl -i -r "$menu" -e 0,0,0,800,600 || fail "wmctrl could not ask for a resize"
! wait_until 2 resized "$menu" || fail "the window manager resized the menu to $(size_of "$menu")"
step "the menu keeps its size when the window manager is asked to resize it"

open_chooser
expect "the chooser is transient for the menu" transient_for "$chooser" "$menu"
expect "the chooser asks for no minimise or maximise" no_minimise_or_maximise "$chooser"
expect "the window manager offers no maximise" lacks_prop "$chooser" _NET_WM_ALLOWED_ACTIONS MAXIMIZE
expect "the chooser is listed under the program's name" listed Ozmaila
expect "the menu is listed under its title" listed "$(window_title Aukera)"

xdotool key alt+Tab || fail "could not press Alt+Tab"
step "Alt+Tab"
expect "the chooser stays above the menu" in_front_of "$chooser" "$menu"

expect "minimising the menu hides the chooser too" minimise_hides "$menu" "$chooser"
expect "the chooser comes back with the menu" activate_shows "$menu" "$chooser"
expect "the chooser is above the menu again" in_front_of "$chooser" "$menu"

expect "minimising the chooser takes the menu along" minimise_hides "$chooser" "$menu"
expect "the chooser comes back with the menu" activate_shows "$menu" "$chooser"
expect "the chooser is in front of the menu" in_front_of "$chooser" "$menu"

choose_bits 8
expect "the n-bit screen is full-screen" fullscreen "$nbit"
open_chart
expect "the chart is transient for the n-bit screen" transient_for "$chart" "$nbit"
expect "the chart is a utility window, not one of its own in the task list" \
    has_prop "$chart" _NET_WM_WINDOW_TYPE _NET_WM_WINDOW_TYPE_UTILITY
at_design_place() { xwininfo -id "$1" | grep -q 'Absolute upper-left X:  0' &&
    xwininfo -id "$1" | grep -q 'Absolute upper-left Y:  0'; }
expect "the chart is at the top left corner" at_design_place "$chart"
xdotool key alt+Tab || fail "could not press Alt+Tab"
step "Alt+Tab"
expect "the chart stays above the n-bit screen" in_front_of "$chart" "$nbit"
expect "the n-bit screen is listed under its title" listed "$(window_title Form1)"
expect "the chart is listed under its title" listed "Denbora-diagrama — Ozmaila"
# Alt+Tab may have brought the menu, still shown beneath, to the front.
wmctrl -i -a "$nbit" || fail "could not bring the n-bit screen back"
expect "the n-bit screen is in front of the menu" in_front_of "$nbit" "$menu"

open_stage
expect "the one-bit screen is full-screen" fullscreen "$onebit"
expect "the one-bit screen is listed under its title" listed "$(window_title Bitbat)"

xdotool key Escape || fail "could not press Escape" # the stage's return
wait_gone Bitbat
click 160 688 # the n-bit screen's exit icon
expect_restore_and_end "the exit icon"
echo "$test_name: passed"
