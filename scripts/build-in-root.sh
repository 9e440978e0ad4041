#!/usr/bin/env bash
# Builds the Debian package the way a sponsor checks it, in clean roots of DIST
# (bookworm, unstable) that debootstrap makes from the mirror apt uses on this
# machine.  The source package made from this checkout is built by an ordinary
# user in a root holding only build-essential and the Build-Depends; lintian
# and hardening-check look at the result there; then autopkgtest runs the
# package's own tests in a second clean root, where the package comes with
# its Depends only.
#
#   build-in-root.sh DIST [OUT_DIR]
#
# Runs as root.  The packages and the logs land in OUT_DIR (build/root-DIST by
# default).  The roots live in ROOTS (default: "roots" beside this checkout):
# each DIST's base root is made once and kept as a tarball, and the packages
# apt fetched are kept too, so only the first run waits for debootstrap.
set -euo pipefail
dist=${1:?usage: build-in-root.sh DIST [OUT_DIR]}
src=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${2:-$src/build/root-$dist}")
roots=$(realpath -m "${ROOTS:-$src/../roots}")
[ "$(id -u)" -eq 0 ] || { echo "build-in-root.sh: run as root (debootstrap, chroot)" >&2; exit 1; }

# Mounts made for the roots end with this process, however it ends.
if [ -z "${BUILD_IN_ROOT_NAMESPACE:-}" ]; then
    exec env BUILD_IN_ROOT_NAMESPACE=1 unshare --mount --propagation private --pid --fork \
        --kill-child "$0" "$@"
fi

step() { printf '\n=== %s\n' "$*"; }
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
user=builder
base=$roots/$dist.tar
debs=$roots/$dist-debs
mkdir -p "$roots" "$debs" "$out"
rm -f "$out"/ozmaila[_-]* "$out"/*.log "$out"/*.txt

# The mirror apt takes this machine's own release from.
mirror() {
    local codename
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    apt-get indextargets --format '$(RELEASE) $(REPO_URI)' |
        awk -v release="$codename" '$1 == release { print $2; exit }'
}

make_base() {
    command -v debootstrap >/dev/null ||
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
    local url new=$roots/$dist.new
    url=$(mirror)
    [ -n "$url" ] || { echo "build-in-root.sh: no mirror found in apt's sources" >&2; exit 1; }
    step "debootstrap $dist from $url"
    rm -rf "$new"
    debootstrap --variant=buildd --components=main "$dist" "$new" "$url"
    chroot "$new" useradd --create-home --shell /bin/bash "$user"
    # Only what is asked for; no pages nor caches worth keeping.
    printf 'APT::Install-Recommends "false";\n' >"$new/etc/apt/apt.conf.d/90recommends"
    chroot "$new" apt-get clean
    tar -C "$new" -cf "$base.new" . && mv "$base.new" "$base"
    rm -rf "$new"
}

# fresh NAME: root becomes a new root from the base, with /proc, /dev and the
# kept packages.
fresh() {
    root=$roots/$dist-$1
    rm -rf "$root"
    mkdir "$root"
    tar -C "$root" -xf "$base"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # The mirror's dates are judged as this machine's apt judges them (a mirror
    # that keeps a snapshot serves Release files past their Valid-Until).
    apt-config dump | grep -E '^Acquire::Check-(Valid-Until|Date) ' \
        >"$root/etc/apt/apt.conf.d/90mirror" || true
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --bind "$debs" "$root/var/cache/apt/archives"
}

# as USER COMMAND...: USER (root or the builder) runs COMMAND inside the
# current root, in its home folder and with a clean environment.
as() {
    local who=$1 home=/root
    shift
    [ "$who" = root ] || home=/home/$who
    chroot --userspec="$who:$who" "$root" env -i HOME="$home" PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" \
        sh -c 'cd && exec "$@"' sh "$@"
}

[ -f "$base" ] || make_base

step "the source package"
"$src/scripts/build-package.sh" --source "$out" >"$out/source.log" 2>&1 ||
    { cat "$out/source.log" >&2; exit 1; }

step "build-essential and the Build-Depends"
fresh build
home=$root/home/$user
cp "$out/ozmaila_$version.dsc" "$out/ozmaila_$version.tar.xz" "$home/"
chown -R --reference="$home" "$home"
as root apt-get update -qq
as root apt-get build-dep -y -qq "/home/$user/ozmaila_$version.dsc" >"$out/build-depends.log"
as root dpkg-query -W -f='${Package} ${Version}\n' >"$out/packages-build.txt"

step "dpkg-buildpackage as $user"
as "$user" sh -c "dpkg-source -x ozmaila_$version.dsc && cd ozmaila-$version &&
    dpkg-buildpackage -us -uc -j$(nproc)" >"$out/build.log" 2>&1 ||
    { tail -n 60 "$out/build.log" >&2; echo "FAIL: the build in $dist" >&2; exit 1; }
# The source package stays the one made from the checkout.
find "$home" -maxdepth 1 -type f -name "ozmaila*" ! -name "*.dsc" ! -name "*.tar.xz" \
    -exec cp {} "$out/" \;
# The warnings the compiler and CMake gave, each once.
grep -E 'warning:|CMake Warning' "$out/build.log" | sort -u >"$out/warnings.txt" || true
echo "compiler warnings: $(wc -l <"$out/warnings.txt") (warnings.txt)"

step "lintian and hardening-check"
as root apt-get install -y -qq lintian devscripts >"$out/lint-tools.log"
status=0
# The log keeps every tag.  Allowed: a package made outside Debian's archive
# closes no ITP bug; and the tags one Debian gives because the same source
# serves the other, which no override can quiet (Debian 12's lintian calls an
# override of a tag it does not know an error):
# - Debian 12's lintian knows Policy only up to 4.6.2;
# - Debian 12's debhelper goes up to compatibility level 13, its lintian wants
#   the Priority field, and its dpkg-buildpackage would build as root without
#   Rules-Requires-Root, all three of which newer lintian finds old or
#   redundant;
# - and AppStream 1.x wants a homepage the project does not have yet
#   (url-homepage-missing; OZMAILA_SITE_URL names one).
allowed=(initial-upload-closes-no-bugs)
case $dist in
bookworm) allowed+=(newer-standards-version) ;;
*) allowed+=(package-uses-old-debhelper-compat-version redundant-priority-optional-field
    redundant-rules-requires-root-no-field appstream-metadata-validation-failed) ;;
esac
as "$user" lintian --pedantic --display-info --show-overrides --fail-on none \
    "ozmaila_${version}_$arch.changes" >"$out/lintian.log" 2>&1 || status=1
cat "$out/lintian.log"
for tag in $(sed -nE 's/^[EWIPX]: [^:]+: ([^ ]+).*/\1/p' "$out/lintian.log" | sort -u); do
    [[ " ${allowed[*]} " == *" $tag "* ]] || { echo "FAIL: lintian: $tag" >&2; status=1; }
done
cp "$out/build.log" "$home/build.log"
as "$user" sh -c "dpkg-deb -x ozmaila_${version}_$arch.deb unpacked &&
    ozmaila-$version/scripts/check-hardening.sh build.log unpacked/usr/bin/ozmaila \
        unpacked/usr/libexec/ozmaila/ozmaila-guardian" >"$out/hardening.log" 2>&1 || status=1
cat "$out/hardening.log"

step "autopkgtest, in a clean root"
fresh test
cp "$out/ozmaila_${version}_$arch.deb" "$out/ozmaila_$version.dsc" "$out/ozmaila_$version.tar.xz" \
    "$root/tmp/"
as root apt-get update -qq
as root apt-get install -y -qq autopkgtest >"$out/autopkgtest-tools.log"
as root autopkgtest --output-dir /tmp/autopkgtest "/tmp/ozmaila_${version}_$arch.deb" \
    "/tmp/ozmaila_$version.dsc" -- null >"$out/autopkgtest.log" 2>&1 || status=1
tail -n 20 "$out/autopkgtest.log"
as root dpkg-query -W -f='${Package} ${Version}\n' >"$out/packages-test.txt"
# The alert sound is only recommended: the program ran without it.
if grep -q '^libcanberra0 ' "$out/packages-test.txt"; then
    echo "FAIL: libcanberra0 came with the package's Depends" >&2
    status=1
fi

step "done: $([ $status -eq 0 ] && echo passed || echo FAILED), files in $out"
exit $status
