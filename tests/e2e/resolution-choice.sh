#!/usr/bin/env bash
# End to end on a real X server at 800x600: the teacher's choice between
# switching to 1024x768 and keeping the resolution.
#   keep       the notice's keep button: no switch, no guardian, the cover
#              fills the 800x600 screen and its exit icon ends the program
#              without a restore notice
#   remember   the tick box and keep: the choice is in the user's settings and
#              the next start shows the cover at once, fitted
#   options    --switch-resolution switches without a notice (over a kept
#              choice), --keep-resolution keeps without one
#   outside    another program sets 1920x1080 while the notice shows; after
#              the switch the way back is one mode change, to 1920x1080
#
#   resolution-choice.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: resolution-choice.sh PROGRAM}

# Design pixels of the 1024x768 screen to pixels of the 800x600 one.
scaled() { echo $(($1 * 800 / 1024)); }
settings=$XDG_CONFIG_HOME/ozmaila/ozmaila.conf

# The cover fills the 800x600 screen, nothing switched, nothing guarding.
expect_fitted_cover() {
    wait_window Portada 800x600 >/dev/null
    wait_gone Oharra
    size_is 800x600 || fail "$1: the X screen changed to $(screen_size)"
    [ -z "$(guardian_pids)" ] || fail "$1: a guardian runs without a switch"
    step "the cover fills the 800x600 screen ($1)"
}

# The cover's exit icon ends the program at once: no restore notice.
exit_without_notice() {
    click "$(scaled 160)" "$(scaled 688)"
    expect_ended "$1"
    [ "$exit_status" -eq 0 ] || fail "$1: the program ended with status $exit_status"
    size_is 800x600 || fail "$1: the X screen changed to $(screen_size)"
}

start_xserver 800x600

step "keep"
start_program "$program"
wait_window Oharra 800x600 >/dev/null
click 400 501 # the keep button
expect_fitted_cover "kept"
exit_without_notice "the exit icon after keeping"
[ ! -e "$settings" ] || fail "the choice was kept without the tick: $(cat "$settings")"

step "remember"
start_program "$program"
wait_window Oharra 800x600 >/dev/null
click 210 560 # the tick box
click 400 501 # the keep button
expect_fitted_cover "kept, ticked"
grep -qx "resolution=keep" "$settings" || fail "the settings do not keep it: $(cat "$settings")"
exit_without_notice "the exit icon after keeping"
start_program "$program"
expect_fitted_cover "started again"
exit_without_notice "the exit icon"

step "options"
start_program "$program" --switch-resolution
expect_size 1024x768 "--switch-resolution"
wait_window Portada 1024x768 >/dev/null
click 160 688 # the exit icon
expect_restore_and_end "--switch-resolution"
rm -f "$settings"
start_program "$program" --keep-resolution
expect_fitted_cover "--keep-resolution"
exit_without_notice "the exit icon"

step "outside"
xev_log=$session_home/xev.log
xev -root -event randr >"$xev_log" 2>&1 &
xev_pid=$!
trap 'kill "$xev_pid" 2>/dev/null; cleanup' EXIT
start_program "$program"
wait_window Oharra 800x600 >/dev/null
xrandr --output DUMMY0 --mode 1920x1080 || fail "xrandr could not set 1920x1080"
wait_window Oharra 1920x1080 >/dev/null
step "another program set 1920x1080 under the notice"
click 960 771 # the switch button, where the notice now shows it
expect_size 1024x768 "after accepting the notice"
wait_window Portada 1024x768 >/dev/null
click 160 688 # the exit icon
wait_window Oharra 1024x768 >/dev/null
mark=$(wc -l <"$xev_log")
click 512 540 # the restore notice's button
expect_size 1920x1080 "after the restore notice"
expect_ended "after the restore notice"
# What the output showed from the click on: every mode change is one event.
modes() { tail -n +$((mark + 1)) "$xev_log" | grep -o 'crtc [0-9]*, mode [0-9]*x[0-9]*' | awk '{print $4}' | xargs; }
seen() { [ -n "$(modes)" ]; }
wait_until 5 seen || fail "no mode change was seen"
[ "$(modes)" = 1920x1080 ] || fail "the way back went through: $(modes)"
step "one mode change, to 1920x1080"
echo "$test_name: passed"
