#!/usr/bin/env bash
# End to end on a real X server, from the keyboard alone (xdotool), with what
# the screen reader sees over AT-SPI to read the drawn exercises: started with
# --exercise, a one-bit exercise with S predicted right and the carry-out
# wrong, then a 4-bit exercise with every digit right but s1.  Each is
# checked, its marks seen on the screen, green and red, and its score read.
#
#   exercise-keyboard.sh PROGRAM PIXELS
set -uo pipefail
# shellcheck source=private-bus.sh
source "$(dirname "$0")/private-bus.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: exercise-keyboard.sh PROGRAM PIXELS}
pixels=${2:?usage: exercise-keyboard.sh PROGRAM PIXELS}
reader() { /usr/bin/python3 "$here/screenreader.py" "$@" || fail "screen reader: $*"; }
reads() { [ "$(reader value "$1")" = "$2" ]; }

# colour_at X,Y: the colour of a point of the screen now, "RED GREEN BLUE".
colour_at() {
    take now
    xwdtopnm "$shots/now.xwd" 2>/dev/null >"$shots/now.ppm" || fail "could not convert a screenshot"
    "$pixels" "$shots/now.ppm" "$1" | awk 'NR == 2 {print $2, $3, $4}'
}
coloured() { [ "$(colour_at "$1")" = "$2" ]; }
# expect_colour X,Y COLOUR WHAT: the point has that colour before the deadline.
expect_colour() {
    wait_until 10 coloured "$1" "$2" || fail "$3 at $1 is $(colour_at "$1"), not $2"
    step "$3 is $2"
}
green="0 128 0" red="255 0 0"

start_xserver 1024x768
start_accessibility_bus_for_the_run
start_program "$program" --exercise
cover=$(wait_window Portada 1024x768) || exit 1
xdotool windowfocus --sync "$cover" || fail "could not focus the cover"
reader key-to "Euskara" space
reader window "RCA ozmailen simuladorea"
reader key-to "bit bateko ozmaila" space
wait_window Bitbat 1024x768 >/dev/null || exit 1
reader find "Egiaztatu"
step "the one-bit trainer opens in exercise mode"

# S right, the carry-out wrong: a prediction starts at 0.
a=$(reader checked "A sarrera") b=$(reader checked "B sarrera") c=$(reader checked "Sarrerako eramana")
total=$((a + b + c))
[ $((total % 2)) -eq 1 ] && reader key-to "S baturaren iragarpena" space
[ $((total / 2)) -eq 0 ] && reader key-to "Irteerako eramanaren iragarpena" space
step "inputs $a $b $c: S predicted right, the carry-out wrong"
reader key-to "Egiaztatu" space
wait_until 20 reads "Zuzen" "0 / 1" || fail "the one-bit score reads $(reader value Zuzen), not 0 / 1"
reader find "Hurrengoa"
step "checked: the score reads 0 / 1"
expect_colour 488,525 "$green" "the frame of the S prediction"
expect_colour 48,333 "$red" "the frame of the carry-out prediction"

# Back to the menu (Escape), then the 4-bit trainer.
xdotool key Escape || fail "xdotool key Escape"
reader window "RCA ozmailen simuladorea"
reader key-to "n biteko ozmaila" space
# The arrows choose the width: from 2 bits, twice down.
reader key-to "2 bitetakoa" Down
xdotool key Down || fail "xdotool key Down"
reader find "4 bitetakoa"
reader key-to "Onartu" space
wait_window Form1 1024x768 >/dev/null || exit 1
reader find "Egiaztatu"
step "the 4-bit trainer opens in exercise mode"
sum=$(($(reader value "A hamartarrez") + $(reader value "B hamartarrez")))
for digit in 0 1 2 3 4; do
    want=$(((sum >> digit) & 1))
    [ "$digit" -eq 1 ] && want=$((1 - want))
    name="S$digit iragarpena"
    [ "$digit" -eq 4 ] && name="Irteerako eramanaren iragarpena"
    [ "$want" -eq 1 ] && reader key-to "$name" space
done
step "sum $sum: every digit predicted right but s1"
reader key-to "Egiaztatu" space
wait_until 20 reads "Zuzen" "0 / 1" || fail "the 4-bit score reads $(reader value Zuzen), not 0 / 1"
reader find "Hurrengoa"
step "checked: the score reads 0 / 1"
expect_colour 484,666 "$green" "the frame of s0"
expect_colour 460,666 "$red" "the frame of s1"
expect_colour 412,666 "$green" "the frame of the carry out"
echo "$test_name: passed"
