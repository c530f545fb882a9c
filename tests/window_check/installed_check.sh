#!/bin/sh
# Installs the build into a fresh prefix and runs the window checks on the installed
# program, started through its link in the programs' folder from a folder of its own.
#
#   installed_check.sh BUILD_FOLDER PREFIX FIXTURES_TOOL SCREENSHOT_FOLDER \
#       BIN_DIR PROGRAM_DIR DATA_DIR
# The last three are the install's folders within the prefix (bin, lib/quavelin, share).
set -u
build=$1 prefix=$2 fixtures_tool=$3 shots=$4 bin=$5 program=$6 data=$7
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >"$shots/install.log" 2>&1 ||
    { echo "installing failed:"; cat "$shots/install.log"; exit 1; }
for file in "$bin/quavelin" "$program/quavelin" "$program/GM_RESET.MID" \
    "$program/XG_RESET.MID" "$program/GS_RESET.MID" "$program/PA_RESET.MID" \
    "$data/applications/io.github.quavelin.Quavelin.desktop"; do
    [ -e "$prefix/$file" ] || { echo "not installed: $prefix/$file"; exit 1; }
done
[ -L "$prefix/$bin/quavelin" ] || { echo "$prefix/$bin/quavelin is not a link"; exit 1; }

elsewhere=$(mktemp -d "${TMPDIR:-/tmp}/quavelin-elsewhere.XXXXXX")
trap 'rm -rf "$elsewhere"' EXIT
cd "$elsewhere" &&
    sh "$here/window_check.sh" "$prefix/$bin/quavelin" "$fixtures_tool" "$shots" \
        appears shot refresh info closes
