#!/bin/sh
# The real program in a real X server: started with a Wave file on its command line, its
# main window "Quavelin" is looked for by title, checked, photographed and closed.
#
#   window_check.sh PROGRAM FIXTURES_TOOL SCREENSHOT_FOLDER CHECK...
#
# The checks run in the order given, in one session, on the one window:
#   appears   the window shows with its client area of 270 x 138 pixels (4050 x 2070 twips)
#   place     its outer top-left corner stands at 134, 130 pixels (2010, 1950 twips): a
#             window's Left and Top are those of its frame
#   shot      saves quavelin-window.png in SCREENSHOT_FOLDER
#   closes    closing the window ends the program, with status 0
# A check that clicks the window adds a function check_NAME below and is named here.
# The check_ functions are called by name, from the list of checks.
# shellcheck disable=SC2317
set -u
here=$(dirname "$0")
# shellcheck source=x_session.sh
. "$here/x_session.sh"

[ $# -ge 4 ] || { sed -n '2,12p' "$0"; exit 2; }
program=$1 fixtures_tool=$2 shots=$3
shift 3

check_appears() { :; }   # finding the window checks its client size

check_place() {
    # shellcheck disable=SC2046 # the two numbers, split on purpose
    set -- $(xs_frame_origin "$window")
    [ "$1 $2" = "134 130" ] ||
        xs_fail "the window stands at $1, $2 instead of 134, 130 (2010, 1950 twips)"
}

check_shot() {
    mkdir -p "$shots" && xs_shot "$shots/quavelin-window.png" &&
        echo "screenshot: $shots/quavelin-window.png"
}

check_closes() {
    xs_close "$window" && xs_expect_end 10
}

xs_start 1024x768 || exit 1
"$fixtures_tool" "$XS_WORK/media" >/dev/null ||
    { xs_fail "the media fixtures were not made"; exit 1; }
xs_launch "$program" /play "$XS_WORK/media/tone.wav"
window=$(xs_wait_window Quavelin 270 138 20) || exit 1
echo "window \"Quavelin\": client $(xs_client_geometry "$window")"

failed=0
for check in "$@"; do
    if "check_$check"; then
        echo "ok: $check"
    else
        echo "FAILED: $check"
        failed=1
    fi
done
exit $failed
