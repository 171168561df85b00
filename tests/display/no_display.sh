#!/usr/bin/env bash
# The real program without a display it can use: none named, an X display with no server behind
# it, a stale Wayland socket name, a platform name that no plugin has. Each time it says so plainly and ends with status 1, never
# with Qt's abort.
# Usage: no_display.sh <program folder>
set -u
program="$1/vyx-unit-converter"

# An X display number with no server and no socket.
n=77
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

failed=0
check() {
    local expected=$1
    shift
    local out status
    out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$@" timeout 20 "$program" 2>&1 </dev/null)
    status=$?
    if [ "$status" -ne 1 ] || ! grep -qF "$expected" <<<"$out"; then
        echo "FAIL with $*: status $status, said:"
        echo "$out"
        failed=1
    fi
}

check "no display to show the window on"
check "the display cannot be reached (DISPLAY=:$n; tried: xcb)" DISPLAY=":$n"
check "the display cannot be reached (WAYLAND_DISPLAY=vyx-stale-$n;" WAYLAND_DISPLAY="vyx-stale-$n" XDG_RUNTIME_DIR="$runtime"
check "no platform of this name is installed (QT_QPA_PLATFORM=vyx-bogus)" QT_QPA_PLATFORM=vyx-bogus DISPLAY=":$n"

# Qt's own -platform option names a platform as QT_QPA_PLATFORM does: offscreen needs no display.
status=0
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    timeout 3 "$program" -platform offscreen >/dev/null 2>&1 </dev/null || status=$?
if [ "$status" -ne 124 ]; then
    echo "FAIL with -platform offscreen: status $status, expected it to run until stopped"
    failed=1
fi
exit $failed
