#!/usr/bin/env bash
# Fails when a file of the window layer, the display layer or the run models
# includes a header from outside its own folder.  Those layers sit below
# everything else: the window and display layers know Qt (and X11) but no
# screen and not the program object; the run models know Qt Core only, so
# they may name no header of another Qt module and their library links
# nothing else.  The screens, the trainers and the program shell above them
# reach each other through the program object, which the design allows.
# Usage: check-layers.sh [SRC_DIR]
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/../src}")
qt_headers=$(qtpaths6 --query QT_INSTALL_HEADERS)
status=0
refuse() { # FILE MESSAGE
    echo "${1#"$src"/}: $2" >&2
    status=1
}
for layer in winlayer display model; do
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
            *) refuse "$file" "includes \"$header\", outside the $layer layer" ;;
            esac
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    done < <(find "$src/$layer" -type f \( -name '*.h' -o -name '*.cpp' \))
done

# A Qt header in the run models is one of Qt Core's: <QtCore/QObject> or a
# bare <QObject> that Qt Core has.
while IFS= read -r file; do
    while IFS= read -r header; do
        case "$header" in
        QtCore/*) ;;
        Qt*/*) refuse "$file" "includes <$header>, not Qt Core" ;;
        Q*) [ -e "$qt_headers/QtCore/$header" ] ||
            refuse "$file" "includes <$header>, not Qt Core" ;;
        esac
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\([^>]*\)>.*/\1/p' "$file")
done < <(find "$src/model" -type f \( -name '*.h' -o -name '*.cpp' \))

# And the models' library links Qt Core alone.
links=$(tr '\n' ' ' <"$src/model/CMakeLists.txt" |
    grep -o 'target_link_libraries([[:space:]]*ozmaila_model[^)]*)' |
    sed 's/^target_link_libraries([[:space:]]*ozmaila_model//; s/)$//' | tr ' ' '\n' |
    grep -v -e '^$' -e '^PUBLIC$' -e '^PRIVATE$' -e '^INTERFACE$' -e '^Qt6::Core$' || true)
[ -z "$links" ] || refuse "$src/model/CMakeLists.txt" "links $(echo $links), not Qt Core alone"

[ "$status" -eq 0 ] &&
    echo "layers: the window and display layers and the run models include nothing above them"
exit "$status"
