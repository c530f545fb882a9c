# A private X session for checking the real program: Xvfb with a window manager (openbox,
# so that windows get frames and size limits as on a desktop), the program started in it,
# its windows found by title, screenshots, and the program's end. Sourced by the checks.
#
# Every function fails (returns non-zero) with a line on standard error saying why.

XS_WORK=
XS_DISPLAY_PIDS=
XS_SERVER_PID=
XS_APP_PID=

xs_fail() { echo "window check: $*" >&2; return 1; }

xs_need_tools() {
    missing=
    for tool in Xvfb openbox xdotool xwininfo xdpyinfo import; do
        command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
    done
    [ -z "$missing" ] || xs_fail "not installed:$missing (scripts/setup installs them)"
}

# Starts Xvfb (screen WIDTHxHEIGHT, 1024x768 by default) and openbox on a free display.
xs_start() {
    xs_need_tools || return 1
    XS_WORK=$(mktemp -d "${TMPDIR:-/tmp}/quavelin-window-check.XXXXXX")
    trap xs_stop EXIT
    # Xvfb picks a free display itself and names it, so checks run side by side never
    # share one server.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp \
        3>"$XS_WORK/display" >"$XS_WORK/xvfb.log" 2>&1 &
    XS_SERVER_PID=$!
    XS_DISPLAY_PIDS=$!
    xs_poll 100 test -s "$XS_WORK/display" || xs_fail "Xvfb did not start" || return 1
    export DISPLAY=":$(cat "$XS_WORK/display")"
    xs_poll 100 xdpyinfo || xs_fail "Xvfb did not answer on $DISPLAY" || return 1
    # openbox has taken over once it names itself on the root window. On a loaded machine
    # it may take a while, or give up early: then it is started once more.
    for attempt in 1 2; do
        openbox >"$XS_WORK/openbox.log" 2>&1 &
        XS_DISPLAY_PIDS="$! $XS_DISPLAY_PIDS"
        xs_poll 300 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' &&
            break
        if [ "$attempt" = 2 ]; then
            xs_fail "openbox did not start; it said:"
            sed 's/^/  /' "$XS_WORK/openbox.log" >&2
            return 1
        fi
    done
    # The program must see the X server, not the tests' offscreen platform.
    unset QT_QPA_PLATFORM
}

xs_stop() {
    [ -n "$XS_APP_PID" ] && kill "$XS_APP_PID" 2>/dev/null
    for pid in $XS_DISPLAY_PIDS; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ -n "$XS_WORK" ] && rm -rf "$XS_WORK"
}

# Runs a command every 0.1 s until it succeeds, at most TRIES times.
xs_poll() {
    tries=$1
    shift
    while [ "$tries" -gt 0 ]; do
        "$@" >/dev/null 2>&1 && return 0
        tries=$((tries - 1))
        sleep 0.1
    done
    return 1
}

# Starts the program with its arguments; its output goes to the session's log.
xs_launch() {
    "$@" >"$XS_WORK/app.out" 2>"$XS_WORK/app.err" &
    XS_APP_PID=$!
}

# "X Y WIDTH HEIGHT" of a window's client area on the screen.
xs_client_geometry() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^  Width:/ { w = $NF } /^  Height:/ { h = $NF }
        END { if (w != "") print x, y, w, h }'
}

# "X Y" of a window's outer top-left corner (its frame's, where the window manager drew one).
xs_frame_origin() {
    xwininfo -id "$1" 2>/dev/null | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Relative upper-left X/ { rx = $NF } /Relative upper-left Y/ { ry = $NF }
        END { if (x != "") print x - rx, y - ry }'
}

# Prints the id of the visible window titled exactly TITLE whose client area is WIDTH x
# HEIGHT pixels, once it appears (within SECONDS, 20 by default). Windows of the same
# title and another size (a splash) are passed over.
xs_wait_window() {
    title=$1 width=$2 height=$3
    tries=$(( ${4:-20} * 10 ))
    while [ "$tries" -gt 0 ]; do
        for id in $(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do
            # shellcheck disable=SC2046 # the four numbers, split on purpose
            set -- $(xs_client_geometry "$id")
            if [ "${3:-}" = "$width" ] && [ "${4:-}" = "$height" ]; then
                echo "$id"
                return 0
            fi
        done
        if ! kill -0 "$XS_APP_PID" 2>/dev/null; then
            xs_fail "the program ended early"
            xs_log
            return 1
        fi
        tries=$((tries - 1))
        sleep 0.1
    done
    xs_fail "no window \"$title\" of $width x $height appeared; visible windows:"
    xs_list_windows >&2
    return 1
}

xs_list_windows() {
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        echo "  \"$(xdotool getwindowname "$id")\" client $(xs_client_geometry "$id")"
    done
}

# Saves a screenshot of the whole screen as a PNG.
xs_shot() {
    import -window root "$1" || xs_fail "the screenshot $1 could not be taken"
}

# Clicks at X Y within a window's client area (pixels), as the user would.
xs_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Closes a window as the user does with its close box (the window manager's Alt+F4).
xs_close() {
    # Typed as the user types it, so the window manager takes it, whichever window of the
    # program had the focus before.
    xdotool windowactivate --sync "$1" key alt+F4 2>/dev/null ||
        xs_fail "the window could not be closed"
}

# Waits until the program has ended (within SECONDS, 10 by default); fails when it still
# runs or ended with a status other than 0.
xs_expect_end() {
    xs_poll $(( ${1:-10} * 10 )) sh -c "! kill -0 $XS_APP_PID" ||
        { xs_fail "the program is still running"; xs_log; return 1; }
    wait "$XS_APP_PID"
    status=$?
    XS_APP_PID=
    [ "$status" = 0 ] || { xs_fail "the program ended with status $status"; xs_log; return 1; }
}

xs_log() {
    echo "its standard error (last lines):" >&2
    tail -n 10 "$XS_WORK/app.err" | sed 's/^/  /' >&2
}
