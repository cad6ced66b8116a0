#!/bin/sh
# The layers, checked on every source file's #include lines:
#   engine <- graphics <- explorer <- commands <- ui / tools,
#   engine <- mating <- commands,
#   qtkit (on graphics) <- explorer/window <- ui; tools may use qtkit's
#   Qt-free headers (its picture writers).
# A folder may include only its own headers and those of the folders below
# it; Qt headers (<Q...>) belong to ui/, explorer/window/, qtkit/ and their
# tests.  A quoted include must name its folder.  Every offending line is
# printed with its file; the status is 1 if there is any.
#
# Usage: layers_check.sh SOURCE_DIR
root=${1:-.}
cd "$root" || exit 2

# The folders a source folder may include (its own among them), and whether
# it may use Qt.
allowed() {
    case $1 in
    engine) echo "engine" ;;
    graphics) echo "engine graphics" ;;
    explorer) echo "engine graphics explorer" ;;
    mating) echo "engine mating" ;;
    commands) echo "engine graphics explorer mating commands" ;;
    tools) echo "engine graphics explorer mating commands qtkit tools" ;;
    bench) echo "engine graphics explorer mating commands tools bench tests" ;;
    qtkit) echo "engine graphics qtkit" ;;
    explorer/window) echo "engine graphics explorer mating commands qtkit explorer/window" ;;
    ui) echo "engine graphics explorer mating commands qtkit explorer/window ui" ;;
    esac
}
uses_qt() {
    case $1 in
    qtkit | explorer/window | ui) return 0 ;;
    *) return 1 ;;
    esac
}

# The layer of a path: its first folder, explorer/window being one of its own.
layer_of() {
    case $1 in
    explorer/window/*) echo "explorer/window" ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
    esac
}

status=0
files=$(find engine mating graphics explorer commands qtkit ui tools bench tests \
    \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
for file in $files; do
    # A test may include what the folder it tests may, that folder itself
    # and any test fixture; the window tests may also run plexa-batch, to
    # check that the two front ends write the same log.
    case $file in
    tests/ui/*)
        layer=ui
        extra="tests tools"
        ;;
    tests/*)
        layer=$(layer_of "${file#tests/}")
        extra="tests"
        ;;
    *)
        layer=$(layer_of "$file")
        extra=""
        ;;
    esac
    if [ -z "$layer" ]; then
        # A file at the top of tests/ tests no one folder: only the cores.
        layer=commands
    fi
    ok="$(allowed "$layer") $extra"
    grep -n '^[[:space:]]*#[[:space:]]*include' "$file" | while IFS= read -r line; do
        number=${line%%:*}
        text=${line#*:}
        case $text in
        *'<Q'*)
            if ! uses_qt "$layer"; then
                echo "$file:$number: Qt header in $layer/, which is below the toolkit: $text"
            fi
            ;;
        *'"'*)
            path=${text#*\"}
            path=${path%%\"*}
            target=$(layer_of "$path")
            if [ -z "$target" ]; then
                echo "$file:$number: include names no folder: $text"
                continue
            fi
            found=no
            for a in $ok; do
                [ "$a" = "$target" ] && found=yes
            done
            if [ $found = no ]; then
                echo "$file:$number: $layer/ includes $target/, which is above it or beside it: $text"
            fi
            ;;
        esac
    done | grep . && status=1
done
if [ $status -eq 0 ]; then
    echo "layers: every include points down"
fi
exit $status
