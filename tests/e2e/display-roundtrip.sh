#!/usr/bin/env bash
# End to end on a real X server: started at 800x600, the program's notice
# switches the display to 1024x768; the cover's exit icon brings up the restore
# notice, whose button puts 800x600 back and ends the program.
#
#   display-roundtrip.sh PROGRAM
set -uo pipefail
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: display-roundtrip.sh PROGRAM}

start_xserver 800x600
start_and_switch "$program"
click 160 688 # the cover's exit icon
wait_window Oharra 1024x768 >/dev/null
step "the restore notice is shown"
click 512 540 # the restore notice's button
expect_size 800x600 "after the restore notice"
expect_ended "after the restore notice"
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
echo "$test_name: passed"
