#!/usr/bin/env bash
# dpkg-buildpackage, through scripts/build-package.sh, builds the source and
# binary packages twice, from copies of this checkout in two folders, the
# second with DEB_BUILD_OPTIONS=nocheck: the two builds give identical files,
# the first ran the headless unit tests and only those, the second none.  The
# package holds the installed tree under /usr, declares the libraries
# dpkg-shlibdeps found and the font built in, and only recommends the sound
# library; both programs carry every hardening feature and no RUNPATH;
# lintian at pedantic level finds nothing but the tags that only Debian's own
# archive and a newer lintian give a meaning to; and neither the sources nor
# the package name an address on the domain the project never published.
#
#   package.sh SOURCE_DIR VERSION
set -uo pipefail
src=${1:?usage: package.sh SOURCE_DIR VERSION}
version=${2:?usage: package.sh SOURCE_DIR VERSION}
id=eus.ozmaila.ozmaila
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Both at once, a job each: one build's single-threaded steps overlap the
# other's compiling.
pids=()
for run in a b; do
    options=
    [ $run = b ] && options=nocheck
    DEB_BUILD_OPTIONS=$options "$src/scripts/build-package.sh" "$tmp/$run" 1 >"$tmp/$run.log" 2>&1 &
    pids+=($!)
done
for i in 0 1; do
    wait "${pids[$i]}" && continue
    run=$([ $i -eq 0 ] && echo a || echo b)
    tail -n 40 "$tmp/$run.log" >&2
    echo "FAIL: dpkg-buildpackage in build $run" >&2
    exit 1
done
arch=$(dpkg --print-architecture)
deb=$tmp/a/ozmaila_${version}_$arch.deb
[ -f "$deb" ] || { ls "$tmp/a" >&2; echo "FAIL: no $deb" >&2; exit 1; }

# The same commit built twice, in folders of other names: the same bytes.
made=$(cd "$tmp/a" && ls ./*.deb ./*.dsc ./*.tar.xz)
[ "$made" = "$(cd "$tmp/b" && ls ./*.deb ./*.dsc ./*.tar.xz)" ] ||
    fail "the two builds made other files: $(ls "$tmp/a" "$tmp/b")"
for file in $made; do
    cmp -s "$tmp/a/$file" "$tmp/b/$file" || fail "$file differs between the two builds"
done

# The tests dh_auto_test ran: every one a unit test, all passed; none with nocheck.
ran=$(grep -oE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: [^ ]+' "$tmp/a.log" | awk '{print $NF}')
[ -n "$ran" ] && grep -q '^100% tests passed' "$tmp/a.log" ||
    fail "the unit tests did not run and pass at build time: $(grep -A3 dh_auto_test "$tmp/a.log")"
others=$(grep -v '^tst_' <<<"$ran")
[ -z "$others" ] || fail "the package build ran more than the unit tests: $others"
! grep -qE 'Test +#[0-9]+:' "$tmp/b.log" || fail "DEB_BUILD_OPTIONS=nocheck still ran tests"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $6}' | sort -k2)
expected="-rwxr-xr-x ./usr/bin/ozmaila
-rwxr-xr-x ./usr/libexec/ozmaila/ozmaila-guardian
-rw-r--r-- ./usr/share/applications/$id.desktop
-rw-r--r-- ./usr/share/doc/ozmaila/changelog.gz
-rw-r--r-- ./usr/share/doc/ozmaila/copyright
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$id.svg
-rw-r--r-- ./usr/share/man/man1/ozmaila.1.gz
-rw-r--r-- ./usr/share/metainfo/$id.metainfo.xml"
[ "$files" = "$expected" ] || fail "the package holds other files:
$(diff <(echo "$expected") <(echo "$files"))"
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = root/root ] || fail "files not owned by root: $owners"
# Every file dated by the changelog, not by the build.
stamp=$(TZ=UTC date -d "@$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)" '+%F %R')
dates=$(TZ=UTC dpkg-deb -c "$deb" | awk '{print $4, $5}' | sort -u)
[ "$dates" = "$stamp" ] || fail "files dated $dates, not $stamp from the changelog"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ozmaila ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), the program's $version"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[[ $(field Description) == *$'\n'* ]] || fail "the description has no long part"
depends=$(field Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libx11-6 libxrandr2 libxcb1; do
    [[ ", $depends" == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib: $depends"
done
[[ $depends != *-dev* ]] || fail "Depends names a development package: $depends"
# The program opens libcanberra when it wants a sound, and rings the X bell without it.
[[ $depends != *libcanberra* ]] || fail "Depends names libcanberra: $depends"
[ "$(field Recommends)" = libcanberra0 ] || fail "Recommends is '$(field Recommends)', not libcanberra0"
[[ $(field Built-Using) =~ ^fonts-liberation\ \(=\ [^\)]+\)$ ]] ||
    fail "Built-Using is '$(field Built-Using)', not the font built in"

root=$tmp/root
dpkg-deb -x "$deb" "$root"
programs=(usr/bin/ozmaila usr/libexec/ozmaila/ozmaila-guardian)
"$src/scripts/check-hardening.sh" "$tmp/a.log" "${programs[@]/#/$root/}" >"$tmp/hardening.log" 2>&1 ||
    fail "hardening:
$(cat "$tmp/hardening.log")"
for exe in "${programs[@]}"; do
    ! readelf -d "$root/$exe" | grep -E 'RPATH|RUNPATH' || fail "$exe has a run path"
    ! readelf -S "$root/$exe" | grep -F .comment || fail "$exe keeps its .comment section"
done

# A package made outside Debian's archive closes no ITP bug; one made for
# unstable follows a newer Policy than Debian 12's lintian knows.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
    --suppress-tags initial-upload-closes-no-bugs,newer-standards-version \
    "$tmp/a/ozmaila_${version}_$arch.changes" \
    >"$tmp/lintian.log" 2>&1 || fail "lintian:
$(grep -v 'running with root privileges' "$tmp/lintian.log")"

dpkg-source -x "$tmp/a/ozmaila_$version.dsc" "$tmp/source" >"$tmp/source.log" 2>&1 ||
    fail "dpkg-source cannot unpack the source package:
$(cat "$tmp/source.log")"
named=$(grep -rlai 'ozmaila[.]eus' "$tmp/source" "$root" | sed "s|^$tmp/||")
[ -z "$named" ] || fail "the unpublished domain is named in: $named"

[ $failed -eq 0 ] && echo "package: passed"
exit $failed
