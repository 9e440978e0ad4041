#!/usr/bin/env bash
# End to end on Wayland with a pointer and a keyboard: Weston runs nested in a
# dummy X server (its X11 backend, pixman rendering), with its desktop shell and
# the shell's panel across the top, and xdotool drives it through X.  Weston
# takes X pointer motion as relative, so each move goes to the corner first.
# Screenshots come from weston-screenshooter (Weston started with --debug).
#
# The cover fills the output above the panel with its bottom edge whole; a
# double-click on the Basque flag opens the menu and nothing else; the menu's
# n-bit button opens the chooser, Enter the n-bit trainer for 2 bits, whose
# result-row header shows the chart at its place, and a click puts it away;
# the exit icon ends the program.
#
#   wayland-input.sh PROGRAM PIXELS
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: wayland-input.sh PROGRAM PIXELS}
pixels=${2:?usage: wayland-input.sh PROGRAM PIXELS}

start_xserver 1024x768
start_weston "Weston nested in X at 1024x768, with its panel" --backend=x11-backend.so \
    --use-pixman --width=1024 --height=768 --debug

start_program_on_weston "$program"

# The cover whole on the output: the screenshot is the output's size, the
# background (no panel) at the top edge, and the lower border of the credit
# box, the last line of the design at 1024x768, drawn on row 736.
cover_whole() {
    shoot && [ "$("$pixels" "$session_home/shot.png" | head -n 1)" = 1024x768 ] &&
        background 512,4 && background 40,12 && dark 800,736 && background 800,742
}

wait_shown Portada
wait_until 20 cover_whole || fail "the cover does not fill the output whole (last screenshot: $("$pixels" "$session_home/shot.png" 512,4 800,736 2>&1 | tr '\n' ' '))"
step "the cover fills the output above the panel, its bottom edge whole"

# The second press of a double-click on the flag lands where the menu's
# one-bit button is.
point_at 511 298
xdotool click --repeat 2 --delay 80 1 || fail "could not double-click"
step "double-clicked the Basque flag"
wait_shown Aukera
one_bit_opened() { titled Bitbat; }
! wait_until 2 one_bit_opened || fail "the double-click opened the one-bit trainer too"
step "the double-click opened the menu only"

click_output 512 548 # the n-bit button
wait_shown Ozmaila   # the chooser, whose title bar is empty
xdotool key Return || fail "could not press Enter"
wait_shown Form1
# The chart is a popup of the n-bit screen, at its top left corner, over it
# (a pale green picture where the screen's background is orange), and the
# screen stays above the panel.
chart_shown() { shoot && pale_green 570,8 && background 1000,4; }
chart_gone() { shoot && background 570,8; }
click_output 450 660 # the result row's header
wait_until 20 chart_shown || fail "the chart is not shown at the top left corner above the panel"
step "the chart is shown at the top left corner, the n-bit screen above the panel"
click_output 300 60 # a click on the chart puts it away
wait_until 20 chart_gone || fail "a click on the chart did not put it away"
step "a click on the chart put it away"

click_output 160 688 # the exit icon
expect_ended "after the exit icon"
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
echo "$test_name: passed"
