#!/usr/bin/env bash
# End to end over AT-SPI, as a screen reader sees the program: on a private
# D-Bus session with the accessibility bus, the cover's flags are found by name
# and the Basque one is pressed through its action; the menu and the chooser
# lead to the n-bit trainer, where operand bits toggled with the keyboard
# (xdotool) show in the decimal readouts' values.
#
#   screenreader.sh PROGRAM
set -uo pipefail
# shellcheck source=private-bus.sh
source "$(dirname "$0")/private-bus.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: screenreader.sh PROGRAM}
reader() { /usr/bin/python3 "$here/screenreader.py" "$@" || fail "screen reader: $*"; }

start_xserver 1024x768
start_accessibility_bus_for_the_run
start_program "$program"
wait_window Portada 1024x768 >/dev/null
reader window "RCA OZMAILEN SIMULADOREA / SIMULADOR DE SUMADORES RCA"
reader find "Español"
reader find "Euskara"
reader press "Euskara"
step "the Basque flag pressed through its action"
reader window "RCA ozmailen simuladorea"
reader press "n biteko ozmaila"
reader window "Zenbat biteko ozmaila?"
reader press "Onartu"
nbit=$(wait_window Form1 1024x768) || exit 1
reader window "n biteko ozmaila"
step "the n-bit trainer is shown"
xdotool windowfocus --sync "$nbit" || fail "could not focus the n-bit trainer"
reader key-to "A bit 0" space
reader key-to "B bit 1" Return
reader key-to "B bit 0" space
step "bits toggled from the keyboard"
reads() { [ "$(reader value "$1")" = "$2" ]; }
for readout in "A hamartarrez:1" "B hamartarrez:3" "S hamartarrez:4"; do
    name=${readout%:*} want=${readout#*:}
    wait_until 10 reads "$name" "$want" || fail "$name reads $(reader value "$name"), not $want"
    step "$name reads $want"
done
# The sum's run, then its timing chart read as a table: at 2 bits its columns
# are the time, S0, S1, C0 and C1.
reader press "Batu"
reader find "Garbitu"
cell_reads() { [ "$(reader cell "$1" "$2")" = "$3" ]; }
reader press "Emaitzak, denbora-diagrama"
reader window "Denbora-diagrama"
wait_until 20 cell_reads 1 2 "S1 0 / 5" ||
    fail "the chart's last sum cell reads $(reader cell 1 2), not S1 0 / 5"
step "the timing chart read as a table"
reader press "Irten"
expect_ended "after the exit icon pressed through its action"
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
echo "$test_name: passed"
