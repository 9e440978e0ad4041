#!/usr/bin/env bash
# `cmake --install` into a temporary prefix puts exactly the expected files
# there, and the installed program answers its command line from any folder
# without a display: --help and --version end at once, anything unknown is an
# error with status 2 and the usage on standard error.
#
#   install-tree.sh CMAKE BUILD_DIR VERSION
set -uo pipefail
cmake=${1:?usage: install-tree.sh CMAKE BUILD_DIR VERSION}
build=${2:?usage: install-tree.sh CMAKE BUILD_DIR VERSION}
version=${3:?usage: install-tree.sh CMAKE BUILD_DIR VERSION}
id=eus.ozmaila.ozmaila
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }

expected="bin/ozmaila
libexec/ozmaila/ozmaila-guardian
share/applications/$id.desktop
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/ozmaila.1
share/metainfo/$id.metainfo.xml"
# Everything inside the temporary folder, so a file put anywhere else is missed.
actual=$(cd "$tmp" && find . -path ./install.log -prune -o -type f -print | sed 's|^\./prefix/||' | sort)
[ "$actual" = "$expected" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$expected") <(echo "$actual"))"
for exe in bin/ozmaila libexec/ozmaila/ozmaila-guardian; do
    [ -x "$prefix/$exe" ] || fail "$exe is not executable"
done

# check NAME STATUS STDOUT-PATTERN STDERR-PATTERN ARGUMENT...: runs the
# installed program from / with no display at all and with an unreachable
# one, on a desktop whose language has no translation (English); the patterns
# are extended regular expressions over the whole output (its last newline
# taken off), an empty pattern means no output.
check() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4
    shift 4
    local display out err status
    for display in none :4093; do
        out=$tmp/out err=$tmp/err
        if [ $display = none ]; then
            (cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C \
                "$prefix/bin/ozmaila" "$@" >"$out" 2>"$err")
        else
            (cd / && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL=C \
                DISPLAY=$display "$prefix/bin/ozmaila" "$@" >"$out" 2>"$err")
        fi
        status=$?
        matches() { if [ -z "$2" ]; then [ ! -s "$1" ]; else [[ $(cat "$1") =~ $2 ]]; fi; }
        if [ $status -ne "$want_status" ] || ! matches "$out" "$want_out" || ! matches "$err" "$want_err"; then
            fail "$name (display $display): status $status, want $want_status
---- stdout
$(cat "$out")
---- stderr
$(cat "$err")"
        fi
    done
}
nl=$'\n'
usage="Usage: [^$nl]*/ozmaila \\[options\\]$nl.*-h, --help.*-v, --version"
v="ozmaila ${version//./\\.}"
check "--help" 0 "^$usage" "" --help
check "-h" 0 "^$usage" "" -h
check "--version" 0 "^$v$" "" --version
check "-v" 0 "^$v$" "" -v
check "an unknown option" 2 "" "^ozmaila: Unknown option 'bogus'\.$nl$nl$usage" --bogus
check "an unknown short option" 2 "" "^ozmaila: Unknown option 'x'\.$nl$nl$usage" -x
check "an argument" 2 "" "^ozmaila: Unexpected argument 'file\.txt'\.$nl$nl$usage" file.txt
check "the resolution options" 0 "^$usage.*--keep-resolution.*--switch-resolution" "" --help
check "both resolution options" 2 "" \
    "^ozmaila: --keep-resolution and --switch-resolution exclude each other\.$nl$nl$usage" \
    --keep-resolution --switch-resolution
# Past the command line, no display: one line, status 1.
check "no display" 1 "" "^ozmaila: no display found [^$nl]*$" --keep-resolution
# Qt's own options still reach Qt, and stay out of the help.
check "a Qt option" 0 "^$v$" "" -platform offscreen --version
if "$prefix/bin/ozmaila" --help | grep -q platform; then fail "the help lists Qt's options"; fi
# The translations are inside the program: on a Spanish desktop it answers in Spanish.
env -u LANGUAGE LC_ALL=es_ES.UTF-8 "$prefix/bin/ozmaila" --help | grep -q "^Uso: " ||
    fail "the installed program's help is not in Spanish"

[ $failed -eq 0 ] && echo "install-tree: passed"
exit $failed
