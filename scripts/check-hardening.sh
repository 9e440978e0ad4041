#!/usr/bin/env bash
# Judges the hardening of built programs with hardening-check.  Every feature
# it can find must be found.  Two it cannot always see are proved otherwise:
# stack clash protection, which it finds only in the probes around a stack
# allocation of run-time size (the programs make none, and no frame is big
# enough to need a probe), and, where the C library's own start files carry
# no x86 control-flow marks (Debian's do not, so the linker marks no program
# at all), control-flow protection: on amd64 the build log must show both
# flags on every compile of the program's sources.  Branch protection is
# arm64's and is asked for there only.
#
#   check-hardening.sh BUILD_LOG PROGRAM...
set -uo pipefail
log=${1:?usage: check-hardening.sh BUILD_LOG PROGRAM...}
shift
arch=$(dpkg --print-architecture)
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

flags_on_every_compile() {
    local compiles
    compiles=$(grep -E " -c [^ ]*/src/[^ ]+\.(c|cpp)$" "$log")
    [ -n "$compiles" ] || { fail "no compile of the program's sources in $log"; return; }
    local flag
    for flag in -fstack-clash-protection -fcf-protection; do
        ! grep -qv -e "$flag" <<<"$compiles" || fail "a compile without $flag"
    done
}
cet_start_files() {
    readelf -n "$(gcc -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT, SHSTK'
}

[ "$arch" != amd64 ] || flags_on_every_compile
for program in "$@"; do
    [ -f "$program" ] || { fail "no program $program"; continue; }
    report=$(hardening-check "$program")
    echo "$report"
    while IFS=: read -r feature answer; do
        feature=${feature# }
        answer=${answer# }
        case $feature/$answer in
        */yes*) ;;
        "Stack clash protection/unknown"*) [ "$arch" = amd64 ] || fail "$program: $feature: $answer" ;;
        "Control flow integrity/no"*) [ "$arch" = amd64 ] && ! cet_start_files ||
            fail "$program: $feature: $answer" ;;
        "Branch Protection"/*) [ "$arch" != arm64 ] || fail "$program: $feature: $answer" ;;
        *) fail "$program: $feature: $answer" ;;
        esac
    done < <(tail -n +2 <<<"$report")
done
[ $failed -eq 0 ] && echo "hardening: every feature found or proved"
exit $failed
