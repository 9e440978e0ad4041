#!/usr/bin/env bash
# The layer check passes on the tree as it is, and fails, naming the file, on a
# copy where the window layer, the display layer or the run models reach
# upwards, the run models reach past Qt Core, the screens or a trainer reach
# the program shell, or one trainer reaches the other.
set -euo pipefail
here=$(dirname "$0")
check=$here/../../scripts/check-layers.sh
src=$here/../../src
"$check" "$src" >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
expect_refused() { # FILE LINE REPORT: LINE added after the first line of FILE
    rm -rf "$tmp/src"
    cp -r "$src" "$tmp/src"
    sed -i "1a $2" "$tmp/src/$1"
    if out=$("$check" "$tmp/src" 2>&1); then
        echo "FAIL: $2 in $1 passed the check" >&2
        exit 1
    fi
    grep -qF "$1: $3" <<<"$out" || { echo "FAIL: unexpected report: $out" >&2; exit 1; }
}
expect_include_refused() { # FILE HEADER, with its quotes or angle brackets
    expect_refused "$1" "#include $2" "includes $2"
}
expect_include_refused winlayer/form.cpp '"app/program.h"'
expect_include_refused winlayer/formSurface.h '"../screens/frmPortada.h"'
expect_include_refused winlayer/control.cpp '"display/displaymode.h"'
expect_include_refused display/displaymode.h '"winlayer/form.h"'
expect_include_refused display/randrdisplay.cpp '"../app/program.h"'
expect_include_refused model/rippleRun.cpp '"winlayer/numbers.h"'
expect_include_refused model/oneBitRun.h '"../nbit/stagemap.h"'
expect_include_refused model/oneBitRun.h '<QColor>'
expect_include_refused model/rippleRun.cpp '<QtGui/QPainter>'
expect_include_refused model/fullAdder.h '<QtWidgets>'
expect_include_refused screens/frmAukera.cpp '"app/program.h"'
expect_include_refused screens/navigation.h '"../app/resolution.h"'
expect_include_refused onebit/frmBitbat.cpp '"app/bukatu.h"'
expect_include_refused nbit/frmNbitRun.cpp '"app/program.h"'
expect_include_refused nbit/frmNbit.cpp '"onebit/frmBitbat.h"'
expect_include_refused onebit/frmBitbat.h '"../nbit/frmNbit.h"'
expect_refused model/CMakeLists.txt 'target_link_libraries(ozmaila_model PRIVATE Qt6::Gui)' \
    'links Qt6::Gui, not Qt Core alone'
echo "layer check: passes on the tree, refuses upward and sideways includes and Qt beyond Core" \
    "in the models"
