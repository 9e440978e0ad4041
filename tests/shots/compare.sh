#!/bin/bash
# Compares two folders of rendered scenes byte for byte:
#   tests/shots/compare.sh BEFORE_DIR AFTER_DIR
# Every file of either folder counts: one missing from the other is a
# difference too.  Prints how many files are identical and lists the rest;
# exits 0 only when the folders hold the same files with the same bytes.
set -euo pipefail

if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
    echo "usage: $0 BEFORE_DIR AFTER_DIR" >&2
    exit 2
fi
before=$1
after=$2

# The files of a folder, by their path inside it, sorted the same way for both.
files() {
    (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort)
}

identical=0
differing=()
while IFS= read -r file; do
    if cmp -s "$before/$file" "$after/$file"; then
        identical=$((identical + 1))
    else
        differing+=("$file")
    fi
done < <(LC_ALL=C comm -12 <(files "$before") <(files "$after"))
mapfile -t only_before < <(LC_ALL=C comm -23 <(files "$before") <(files "$after"))
mapfile -t only_after < <(LC_ALL=C comm -13 <(files "$before") <(files "$after"))

echo "$identical files identical"
list() {
    local title=$1
    shift
    [ $# -eq 0 ] && return
    echo "$# $title:"
    printf '  %s\n' "$@"
}
list "differing" "${differing[@]}"
list "only in $before" "${only_before[@]}"
list "only in $after" "${only_after[@]}"

[ ${#differing[@]} -eq 0 ] && [ ${#only_before[@]} -eq 0 ] && [ ${#only_after[@]} -eq 0 ]
