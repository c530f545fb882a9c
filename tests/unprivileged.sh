#!/bin/sh
# Runs a test as an unprivileged user when the suite runs as root, whom file permissions do
# not stop, so that the tests of those permissions still test something. Anyone else runs
# it as themselves.
#   unprivileged.sh TEST-PROGRAM [ARGUMENT...]
set -eu
if [ "$(id -u)" -ne 0 ]; then
    exec "$@"
fi
user=65534   # nobody
skip() {
    echo "[  SKIPPED ] not run as an unprivileged user: $*"
    exit 0
}
command -v setpriv >/dev/null 2>&1 || skip "setpriv (util-linux) is missing"

# A home and a temporary folder of its own: root's are closed to it.
work=$(mktemp -d /tmp/quavelin-unprivileged-XXXXXX)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM HUP
chown "$user:$user" "$work"
as_user() {
    HOME=$work TMPDIR=$work XDG_RUNTIME_DIR=$work XDG_CACHE_HOME=$work/cache \
        XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
        setpriv --reuid="$user" --regid="$user" --clear-groups -- "$@"
}
as_user test -x "$1" || skip "user $user cannot run $1 (is the build tree readable by all?)"
status=0
as_user "$@" || status=$?
exit "$status"
