#!/usr/bin/env bash
# The Debian package CPack builds holds the installed tree under /usr, declares
# the libraries dpkg-shlibdeps found (Qt, X, canberra; no development package),
# its section and maintainer, and passes lintian without an error or a warning.
#
#   package.sh CPACK BUILD_DIR VERSION
set -uo pipefail
cpack=${1:?usage: package.sh CPACK BUILD_DIR VERSION}
build=${2:?usage: package.sh CPACK BUILD_DIR VERSION}
version=${3:?usage: package.sh CPACK BUILD_DIR VERSION}
id=eus.ozmaila.ozmaila
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb=$tmp/ozmaila_${version}-1_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { cat "$tmp/cpack.log" >&2; echo "FAIL: no $deb" >&2; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $6}' | sort -k2)
expected="-rwxr-xr-x ./usr/bin/ozmaila
-rwxr-xr-x ./usr/libexec/ozmaila/ozmaila-guardian
-rw-r--r-- ./usr/share/applications/$id.desktop
-rw-r--r-- ./usr/share/doc/ozmaila/changelog.Debian.gz
-rw-r--r-- ./usr/share/doc/ozmaila/copyright
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg
-rw-r--r-- ./usr/share/man/man1/ozmaila.1.gz
-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml"
[ "$files" = "$expected" ] || fail "the package holds other files:
$(diff <(echo "$expected") <(echo "$files"))"
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = root/root ] || fail "files not owned by root: $owners"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ozmaila ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version-1" ] || fail "Version is $(field Version)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[[ $(field Description) == *$'\n'* ]] || fail "the description has no long part"
depends=$(field Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libx11-6 libxrandr2 libcanberra0; do
    [[ ", $depends" == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib: $depends"
done
[[ $depends != *-dev* ]] || fail "Depends names a development package: $depends"
dpkg-deb -I "$deb" >/dev/null || fail "dpkg-deb -I cannot read the package"

# A package made outside Debian's archive closes no ITP bug.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" \
    >"$tmp/lintian.log" 2>&1 || fail "lintian:
$(grep -v 'running with root privileges' "$tmp/lintian.log")"

[ $failed -eq 0 ] && echo "package: passed"
exit $failed
