#!/usr/bin/env bash
# Fails when a file of the window layer, the display layer or the run models
# includes a header from outside its own folder.  Those layers sit below
# everything else: the window and display layers know Qt (and X11) but no
# screen and not the program object; the run models know Qt Core only, so
# they may name no header of another Qt module and their library links
# nothing else.  Above them the screens and the two trainers reach each other
# only through the navigation interface: none of them includes the program
# shell (app/), and neither trainer includes the other.
# Usage: check-layers.sh [SRC_DIR]
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/../src}")
qt_headers=$(qtpaths6 --query QT_INSTALL_HEADERS)
status=0
refuse() { # FILE MESSAGE
    echo "${1#"$src"/}: $2" >&2
    status=1
}
# quoted_includes FOLDER: "FILE TARGET HEADER" for each quoted include of the
# folder's files, the target being the header's path once resolved (looked up
# next to the file first, then in src/).
quoted_includes() {
    local file dir header target
    while IFS= read -r file; do
        dir=$(dirname "$file")
        while IFS= read -r header; do
            if [ -e "$dir/$header" ]; then
                target=$(realpath "$dir/$header")
            else
                target=$(realpath -m "$src/$header")
            fi
            echo "$file $target $header"
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    done < <(find "$src/$1" -type f \( -name '*.h' -o -name '*.cpp' \))
}

for layer in winlayer display model; do
    while read -r file target header; do
        case "$target" in
        "$src/$layer"/*) ;;
        *) refuse "$file" "includes \"$header\", outside the $layer layer" ;;
        esac
    done < <(quoted_includes "$layer")
done

# The folders each of the screens' folders must not include.
declare -A refused=([screens]="app" [onebit]="app nbit" [nbit]="app onebit")
for folder in screens onebit nbit; do
    while read -r file target header; do
        for other in ${refused[$folder]}; do
            case "$target" in
            "$src/$other"/*) refuse "$file" "includes \"$header\", from $other/" ;;
            esac
        done
    done < <(quoted_includes "$folder")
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
    echo "layers: the window and display layers and the run models include nothing above them," \
        "the screens and trainers neither the program shell nor each other"
exit "$status"
