#!/usr/bin/env bash
# The desktop entry and the AppStream metadata, written without a web site and
# with one, pass the freedesktop validators without a single remark, not even
# a hint or a pedantic one, but for one a validator of its age must make: 0.16
# (Debian 12) does not know the <developer> tag AppStream 1.0 brought, and 1.x
# wants a homepage, which there is only with a site.  Without a site the
# metadata names no address; with one, its screenshots are the ones kept here.
#
#   desktop-files.sh CMAKE DATA_DIR
set -uo pipefail
cmake=${1:?usage: desktop-files.sh CMAKE DATA_DIR}
data=${2:?usage: desktop-files.sh CMAKE DATA_DIR}
id=eus.ozmaila.ozmaila
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

out=$(desktop-file-validate "$data/$id.desktop" 2>&1)
status=$?
[ $status -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate (status $status):
$out"
grep -qx "Icon=$id" "$data/$id.desktop" || fail "Icon= is not $id"

# Every action runs the program with the option of its own name and is named
# in both languages; exercise mode is one of them.
actions=$(sed -n 's/^Actions=//p' "$data/$id.desktop" | tr ';' ' ')
[[ " $actions " == *" exercise "* ]] || fail "no exercise action among: $actions"
for action in $actions; do
    group=$(sed -n "/^\[Desktop Action $action\]\$/,/^\[/p" "$data/$id.desktop")
    grep -qx "Exec=ozmaila --$action" <<<"$group" || fail "action $action does not run --$action"
    for language in eu es; do
        grep -q "^Name\[$language\]=." <<<"$group" || fail "action $action has no Name[$language]"
    done
done
grep -qx "Name\[eu\]=Ariketak" <<<"$(sed -n '/^\[Desktop Action exercise\]/,$p' "$data/$id.desktop")" ||
    fail "the exercise action is not Ariketak in Basque"
grep -qx "Name\[es\]=Ejercicios" <<<"$(sed -n '/^\[Desktop Action exercise\]/,$p' "$data/$id.desktop")" ||
    fail "the exercise action is not Ejercicios in Spanish"

site=https://example.org/ozmaila
validator=$(appstreamcli --version | grep -oE '[0-9]+\.[0-9.]+' | head -n 1)
for variant in none "$site"; do
    metainfo=$tmp/$id.metainfo.xml
    url=$variant
    [ "$variant" = none ] && url=
    "$cmake" -DSITE_URL="$url" -DOUT="$metainfo" -P "$data/metainfo.cmake" ||
        { fail "metainfo.cmake with site '$variant'"; continue; }

    expected=
    if dpkg --compare-versions "$validator" lt 1.0; then
        expected="I: $id:[0-9]+: unknown-tag developer"
    elif [ "$variant" = none ]; then
        expected="W: $id:~: url-homepage-missing"
    fi
    out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)
    status=$?
    remarks=$(grep -E '^[EWIP]: ' <<<"$out")
    if [ -n "$expected" ]; then
        [[ $remarks =~ ^$expected$ ]]
    else
        [ $status -eq 0 ] && [ -z "$remarks" ]
    fi || fail "appstreamcli $validator validate, site '$variant' (status $status):
$out"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metadata does not launch $id.desktop"

    addresses=$(grep -oE 'https?://[^<"]*' "$metainfo")
    if [ "$variant" = none ]; then
        [ -z "$addresses" ] || fail "without a site the metadata names: $addresses"
        continue
    fi
    grep -qx "  <url type=\"homepage\">$site/</url>" "$metainfo" || fail "no homepage $site/"
    shots=$(sed -n "s|.*<image[^>]*>$site/screenshots/\([^<]*\)</image>.*|\1|p" "$metainfo")
    [ "$(wc -l <<<"$shots")" -eq 3 ] || fail "not three screenshots on $site: $shots"
    for shot in $shots; do
        [ -f "$data/screenshots/$shot" ] || fail "screenshot $shot is not in data/screenshots"
    done
done
[ $failed -eq 0 ] && echo "desktop-files: passed"
exit $failed
