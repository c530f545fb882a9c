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
#   refresh   a click on the toolbar's Refresh zone opens "Midi Reset Utility" (photographed)
#   info      a click on the toolbar's Info zone opens "Quavelin Information" (photographed)
#   closes    closing the window ends the program, with status 0, and every window with it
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

# Clicks a toolbar zone (X within the client area, the toolbar's middle row) and waits
# for the window it opens; photographs the screen as SHOT.
click_zone() {
    zone_x=$1 title=$2 width=$3 height=$4 shot=$5
    xs_click "$window" "$zone_x" 120 &&
        xs_wait_window "$title" "$width" "$height" 10 >/dev/null &&
        mkdir -p "$shots" && xs_shot "$shots/$shot" && echo "screenshot: $shots/$shot"
}

# The Refresh zone spans 136 to 169 pixels, the Info zone 224 to 265, both from y 104.
check_refresh() { click_zone 152 "Midi Reset Utility" 168 82 quavelin-refresh.png; }
check_info() { click_zone 244 "Quavelin Information" 305 120 quavelin-info.png; }

check_closes() {
    xs_close "$window" && xs_expect_end 10 || return 1
    left=$(xs_list_windows)
    [ -z "$left" ] || xs_fail "windows left after the program ended: $left"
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
