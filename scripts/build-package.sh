#!/usr/bin/env bash
# Builds the Debian source and binary packages from the files of this git
# checkout (committed or not, ignored ones left out), copied into a fresh
# folder so that the build leaves the checkout as it was.  The .deb, .dsc,
# .tar.xz, .buildinfo and .changes files land in OUT_DIR; with --source, only
# the source package (.dsc and .tar.xz), for a build elsewhere.
#
#   build-package.sh [--source] OUT_DIR [JOBS]
set -euo pipefail
source_only=false
[ "${1:-}" = --source ] && { source_only=true; shift; }
out=${1:?usage: build-package.sh [--source] OUT_DIR [JOBS]}
jobs=${2:-2}
src=$(cd "$(dirname "$0")/.." && pwd)
git -C "$src" rev-parse --is-inside-work-tree >/dev/null ||
    { echo "build-package.sh: $src is not a git checkout; run dpkg-buildpackage there" >&2; exit 1; }
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)

mkdir -p "$out"
tree=$(realpath "$out")/ozmaila-$version
rm -rf "$tree"
mkdir "$tree"
trap 'rm -rf "$tree"' EXIT
# Files deleted but not yet committed stay out.
git -C "$src" ls-files -z --cached --others --exclude-standard --deduplicate |
    while IFS= read -r -d '' file; do [ -e "$src/$file" ] && printf '%s\0' "$file"; done |
    tar -C "$src" --null -T - -cf - | tar -C "$tree" -xf -

if $source_only; then
    cd "$out" && dpkg-source -b "$(basename "$tree")"
    exit
fi
# A compiler launcher set for development builds stays out of the package.
cd "$tree"
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
    dpkg-buildpackage -us -uc -j"$jobs"
