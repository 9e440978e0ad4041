#!/usr/bin/env bash
# The desktop entry and the AppStream metadata, written without a web site and
# with one, pass the freedesktop validators without a single remark, not even
# a hint or a pedantic one.  Without a site the metadata names no address;
# with one, its screenshots are the ones kept here.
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

site=https://example.org/ozmaila
for variant in none "$site"; do
    metainfo=$tmp/$id.metainfo.xml
    url=$variant
    [ "$variant" = none ] && url=
    "$cmake" -DSITE_URL="$url" -DOUT="$metainfo" -P "$data/metainfo.cmake" ||
        { fail "metainfo.cmake with site '$variant'"; continue; }

    out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1)
    status=$?
    [ $status -eq 0 ] && ! grep -qE '^[EWIP]: ' <<<"$out" ||
        fail "appstreamcli validate, site '$variant' (status $status):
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
