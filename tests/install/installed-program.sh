#!/usr/bin/env bash
# End to end on a real X server, with the program installed by `cmake --install`
# into a temporary prefix and started from another folder: at 800x600 its
# notice switches the display to 1024x768 and the cover appears with the
# program's icon; the guardian that watches over the switch is the installed
# one; killed, the program leaves the guardian to give 800x600 back.
#
#   installed-program.sh CMAKE BUILD_DIR
set -uo pipefail
# shellcheck source=../e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"
cmake=${1:?usage: installed-program.sh CMAKE BUILD_DIR}
build=$(realpath "${2:?usage: installed-program.sh CMAKE BUILD_DIR}")

tmp=$(mktemp -d)
prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log" >&2; rm -rf "$tmp"; echo "FAIL: cmake --install" >&2; exit 1; }
step "installed into $prefix"

start_xserver 800x600
trap 'cleanup; rm -rf "$tmp"' EXIT
cd / || fail "cannot change to /"
start_and_switch "$prefix/bin/ozmaila"

one_guardian() { [ "$(guardian_pids | wc -w)" -eq 1 ]; }
wait_until 10 one_guardian || fail "not one guardian but: $(guardian_pids | xargs echo)"
pids=$(guardian_pids)
exe=$(readlink "/proc/$pids/exe")
[ "$exe" = "$(realpath "$prefix/libexec/ozmaila/ozmaila-guardian")" ] ||
    fail "the guardian runs from $exe, not from the installed tree"
step "the installed guardian watches ($exe)"

has_icon() { [[ $(xprop -id "$cover" _NET_WM_ICON) == *"Icon ("* ]]; }
wait_until 10 has_icon || fail "the cover has no window icon: $(xprop -id "$cover" _NET_WM_ICON)"
class=$(xprop -id "$cover" WM_CLASS)
[[ $class == *'"ozmaila", "ozmaila"' ]] || fail "the cover's window class is $class"
step "the cover shows the program's icon"

kill -KILL "$program_pid"
expect_size 800x600 "after the program was killed"
expect_ended "after the program was killed"
grep -q "ozmaila-guardian: display restored" "$program_log" ||
    fail "the guardian did not say it restored the display"
echo "$test_name: passed"
