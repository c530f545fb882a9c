#!/bin/sh
# The real program ended from outside while it plays, each time in an X session of its
# own: the X server goes away, or the program gets SIGTERM, SIGINT or SIGHUP; and SIGTERM
# while a message box is open. Each time the program must end within a few seconds (a
# bound against a hang, not a measure), and never by a crash: after a signal it ends by
# that signal, its own close done first; after the loss of its display, with an exit status.
#
#   end_check.sh PROGRAM
set -u
here=$(dirname "$0")
# shellcheck source=x_session.sh
. "$here/x_session.sh"

[ $# -eq 1 ] || { sed -n '2,8p' "$0"; exit 2; }
program=$1
media=$(mktemp -d "${TMPDIR:-/tmp}/quavelin-end-check.XXXXXX")
trap 'xs_stop; rm -rf "$media"' EXIT

# Twenty seconds of silence, 8 kHz, 8 bits, one channel: still playing when it is ended.
printf 'RIFF\044\161\002\000WAVEfmt \020\000\000\000\001\000\001\000\100\037\000\000' \
    >"$media/long.wav"
printf '\100\037\000\000\001\000\010\000data\000\161\002\000' >>"$media/long.wav"
head -c 160000 /dev/zero | tr '\000' '\200' >>"$media/long.wav"
# One note held for 3840 ticks of 96 to the quarter at 120 a minute: twenty seconds.
printf 'MThd\000\000\000\006\000\000\000\001\000\140MTrk\000\000\000\015' >"$media/long.mid"
printf '\000\220\074\100\236\000\200\074\100\000\377\057\000' >>"$media/long.mid"

signal_number() {
    case $1 in HUP) echo 1 ;; INT) echo 2 ;; TERM) echo 15 ;; esac
}

# WAY is "display" or a signal's name (HUP, INT, TERM); FILE is what the command line names.
end_once() {
    way=$1 named=$2 what=$3
    xs_start 1024x768 || return 1
    # Started in the background, the program would find SIGINT ignored; a user's is not.
    xs_launch env --default-signal=INT "$program" /play "$named"
    xs_wait_window Quavelin 270 138 20 >/dev/null || return 1
    if [ "$what" = "a message box open" ]; then
        xs_poll 50 sh -c '[ "$(xdotool search --onlyvisible --name "^Quavelin\$" | wc -l)" -ge 2 ]' ||
            { xs_fail "no message box appeared"; return 1; }
    fi
    sleep 0.3
    if [ "$way" = display ]; then
        kill "$XS_SERVER_PID"
    else
        kill -s "$way" "$XS_APP_PID"
    fi
    xs_poll 50 sh -c "! kill -0 $XS_APP_PID" ||
        { xs_fail "still running 5 s after ($way, $what)"; xs_log; return 1; }
    wait "$XS_APP_PID"
    status=$?
    XS_APP_PID=
    if [ "$way" = display ]; then
        [ "$status" -lt 128 ] ||
            { xs_fail "ended by signal $((status - 128)) when its display went ($what)"; xs_log; return 1; }
    else
        expected=$((128 + $(signal_number "$way")))
        [ "$status" = "$expected" ] ||
            { xs_fail "ended with status $status, not by $way ($what)"; xs_log; return 1; }
    fi
}

# Each in a session of its own, which goes with it.
end_in_session() {
    end_once "$@"
    result=$?
    xs_stop
    return $result
}

failed=0
for way in display TERM INT HUP; do
    for file in long.wav long.mid; do
        if end_in_session "$way" "$media/$file" "$file playing"; then
            echo "ok: $way while $file plays"
        else
            echo "FAILED: $way while $file plays"
            failed=1
        fi
    done
done
if end_in_session TERM "$media/missing.wav" "a message box open"; then
    echo "ok: TERM with a message box open"
else
    echo "FAILED: TERM with a message box open"
    failed=1
fi
exit $failed
