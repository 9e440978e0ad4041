#!/usr/bin/env bash
# End to end with the resolution kept: the screens are fitted to the display
# (scaled and centred), and the timing chart opened from the result row's
# header stands at the design's top left corner, scaled like the rest, not at
# the display's corner.
#
# Under openbox on an X server at 1920x1080 (the design scaled by 1080/768 =
# 45/32, 240 pixels from the left edge) the chart's window is asked where it
# really landed.  On Weston nested in X with a 1366x768 output (scale 1, 171
# pixels from the left edge) the chart's picture is found on a screenshot.
#
#   chart-place.sh PROGRAM PIXELS
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: chart-place.sh PROGRAM PIXELS}
pixels=${2:?usage: chart-place.sh PROGRAM PIXELS}

# A point of the 1024x768 design on the 1920x1080 screen.
scaled_x() { echo $((240 + $1 * 45 / 32)); }
scaled_y() { echo $(($1 * 45 / 32)); }
click_design() { click "$(scaled_x "$1")" "$(scaled_y "$2")"; }

start_xserver 1920x1080
start_window_manager

step "openbox at 1920x1080, the resolution kept"
start_program "$program" --keep-resolution
wait_window Portada 1920x1080 >/dev/null
click_design 511 298 # the Basque flag
wait_window Aukera 1920x1080 >/dev/null
click_design 512 548 # the n-bit button
# The chooser: 6300 by 6480 twips, scaled.
chooser=$(wait_window "" 591x608) || exit 1
click_in "$chooser" $((210 * 45 / 32)) $((324 * 45 / 32)) # its accept button
wait_window Form1 1920x1080 >/dev/null
click_design 450 660 # the result row's header
# The chart: 8775 twips wide, scaled.
chart=$(wait_window "" '823x*') || exit 1
at_design_corner() { [ "$(window_place "$chart")" = "240 0" ]; }
wait_until 10 at_design_corner ||
    fail "the chart stands at $(window_place "$chart"), not at the design's corner 240 0"
step "the chart stands at 240,0, the design's top left corner"
kill -TERM "$program_pid"
expect_ended "the program was asked to end"
kill -TERM "$wm_pid"
wm_pid=

step "Weston nested in X with a 1366x768 output"
start_weston "Weston nested in X at 1366x768, with its panel" --backend=x11-backend.so \
    --use-pixman --width=1366 --height=768 --debug
start_program_on_weston "$program"

# A click at a point of the design, 171 pixels right on the output.
click_design_output() { click_output $((171 + $1)) "$2"; }

wait_shown Portada
click_design_output 511 298 # the Basque flag
wait_shown Aukera
click_design_output 512 548 # the n-bit button
wait_shown Ozmaila # the chooser, whose title bar is empty
xdotool key Return || fail "could not press Enter"
wait_shown Form1
click_design_output 450 660 # the result row's header
# The chart's pale green from the design's left edge (x 171) to 585 pixels
# on; the screen's orange left of it and right of it.
chart_in_place() { shoot && pale_green 181,8 && pale_green 741,8 && background 160,8 && background 770,8; }
wait_until 20 chart_in_place ||
    fail "the chart is not at the design's top left corner (at 160, 181, 741 and 770 on row 8: $("$pixels" "$session_home/shot.png" 160,8 181,8 741,8 770,8 2>&1 | tail -n 4 | tr '\n' ' '))"
step "the chart stands at the design's top left corner, 171 pixels from the output's"
kill -TERM "$program_pid"
expect_ended "the program was asked to end"
echo "$test_name: passed"
