#!/usr/bin/env bash
# Fails when a file of the window layer or the display layer includes a header
# from outside its own folder.  Those two layers sit below everything else:
# they know Qt (and X11) but no screen and not the program object.  The
# screens, the trainers and the program shell above them reach each other
# through the program object, which the design allows.
# Usage: check-layers.sh [SRC_DIR]
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/../src}")
status=0
for layer in winlayer display; do
    while IFS= read -r file; do
        dir=$(dirname "$file")
        while IFS= read -r header; do
            # A quoted include is looked up next to the file first, then in src/.
            if [ -e "$dir/$header" ]; then
                target=$(realpath "$dir/$header")
            else
                target=$(realpath -m "$src/$header")
            fi
            case "$target" in
            "$src/$layer"/*) ;;
            *)
                echo "${file#"$src"/}: includes \"$header\", outside the $layer layer" >&2
                status=1
                ;;
            esac
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    done < <(find "$src/$layer" -type f \( -name '*.h' -o -name '*.cpp' \))
done
[ "$status" -eq 0 ] && echo "layers: the window and display layers include nothing above them"
exit "$status"
