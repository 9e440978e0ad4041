#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass the freedesktop validators
# without an error or a warning (the metadata even without a pedantic remark).
#
#   desktop-files.sh DATA_DIR
set -uo pipefail
data=${1:?usage: desktop-files.sh DATA_DIR}
id=eus.ozmaila.ozmaila
failed=0

# desktop-file-validate says "error:" and "warning:"; a "hint:" is advice only.
out=$(desktop-file-validate "$data/$id.desktop" 2>&1)
status=$?
if [ $status -ne 0 ] || grep -qE ' (error|warning): ' <<<"$out"; then
    echo "FAIL: desktop-file-validate (status $status):" >&2
    echo "$out" >&2
    failed=1
fi

out=$(appstreamcli validate --no-net --pedantic "$data/$id.metainfo.xml" 2>&1)
status=$?
if [ $status -ne 0 ] || grep -qE '^[EWIP]: ' <<<"$out"; then
    echo "FAIL: appstreamcli validate (status $status):" >&2
    echo "$out" >&2
    failed=1
fi

# The two name the same program, and the metadata's screenshots are the ones kept here.
grep -qx "Icon=$id" "$data/$id.desktop" || { echo "FAIL: Icon= is not $id" >&2; failed=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$data/$id.metainfo.xml" ||
    { echo "FAIL: the metadata does not launch $id.desktop" >&2; failed=1; }
while read -r shot; do
    [ -f "$data/screenshots/$shot" ] ||
        { echo "FAIL: screenshot $shot is not in data/screenshots" >&2; failed=1; }
done < <(sed -n 's|.*<image[^>]*>.*/screenshots/\([^<]*\)</image>.*|\1|p' "$data/$id.metainfo.xml")
[ $failed -eq 0 ] && echo "desktop-files: passed"
exit $failed
