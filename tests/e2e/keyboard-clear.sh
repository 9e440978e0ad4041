#!/usr/bin/env bash
# End to end under a window manager (openbox) on a real X server at 1024x768,
# from the keyboard alone and without a screen reader: Basque on the cover, the
# chooser from the menu, 2 bits, a run of the n-bit trainer started and then
# cleared with Space.  After the clear the n-bit screen still has the
# keyboard: it is the active window, and Escape brings the menu.
#
#   keyboard-clear.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: keyboard-clear.sh PROGRAM}

keys() {
    xdotool key --delay 150 "$@" || fail "xdotool key $*"
    step "keys: $*"
}

# The screen no longer changes: two screenshots agree over more than one tick
# of a run (half a second).
still() {
    take still.before
    sleep 0.7
    take still
    cmp -s "$shots/still.xwd" "$shots/still.before.xwd"
}
changed_from() {
    take now
    ! cmp -s "$shots/now.xwd" "$shots/$1.xwd"
}
# wait_change BEFORE WHAT: the screen differs from the screenshot BEFORE, then settles.
wait_change() {
    wait_until 20 changed_from "$1" || fail "$2: the screen did not change"
    wait_until 20 still || fail "$2: the screen did not settle"
    step "$2: the screen changed and settled"
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

start_xserver 1024x768
start_window_manager
start_program "$program"
cover=$(wait_window Portada 1024x768) || exit 1
wait_until 10 active_is "$cover" || fail "the cover is not the active window"

keys Return # Basque, the first flag, has the focus from the start
menu=$(wait_window Aukera 1024x768) || exit 1
keys Tab Return # the n-bit trainer: the chooser
wait_window "" "$chooser_size" >/dev/null
keys Return # 2 bits
nbit=$(wait_window Form1 1024x768) || exit 1
wait_until 10 active_is "$nbit" || fail "the n-bit screen is not the active window"

# From the step-mode button, its first control, past four bits, the exercise
# button and two blocks to "+".
wait_until 20 still || fail "the n-bit screen did not settle"
keys Tab Tab Tab Tab Tab Tab Tab Tab
take ready
keys space
wait_change ready "the run"
take ended
keys space # the clear
wait_change ended "the clear"
wait_until 10 active_is "$nbit" ||
    fail "after the clear the active window is $(xdotool getactivewindow getwindowname 2>&1), not the n-bit screen"
step "the n-bit screen is the active window after the clear"

keys Escape
wait_gone Form1
expect_back_to Aukera "Escape after the clear"
wait_until 10 active_is "$menu" ||
    fail "the menu is not the active window: $(xdotool getactivewindow getwindowname 2>&1) (menu $menu)"
echo "$test_name: passed"
