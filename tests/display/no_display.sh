#!/usr/bin/env bash
# The real program without a display it can use: none named, an X display with no server behind
# it, an X server that refuses it, a stale Wayland socket name, a platform name that no plugin has,
# a Wayland plugin that is not installed, and an X plugin whose own library is missing; the
# platforms named by Qt's default, by the program's own choice, by the user's QT_QPA_PLATFORM and
# by Qt's -platform option. Each time it says so plainly, naming who asked for which platforms and
# why each failed, then gives Qt's own messages, and ends with status 1, never with Qt's abort.
# Usage: no_display.sh <program folder>
set -u
. "$(dirname "$0")/xvfb_lib.sh"
begin_work

all="$1"
none="$work/no-wayland"
fresh_program_folder_without_wayland "$1" "$none" || fail "no plugin folder without Wayland's"
runtime="$work/runtime"
mkdir -m 700 "$runtime"

# An X display number with no server and no socket, and a Wayland socket name with no compositor.
n=77
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
x=":$n"
wl="vyx-stale-$n"

failed=0
# Usage: check <program folder> <expected lines> [VARIABLE=value...] [-- argument...]
# Status 1 and every line expected in what the program says; QT_QPA_PLATFORM is named as the
# cause only where the case sets it.
check() {
    local folder=$1 expected=$2
    shift 2
    local variables=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        variables+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    local out status line wrong=
    out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$runtime" \
        "${variables[@]}" timeout 20 "$folder/vyx-unit-converter" "$@" 2>&1 </dev/null)
    status=$?
    [ "$status" -eq 1 ] || wrong="status $status"
    while IFS= read -r line; do
        grep -qF -- "$line" <<<"$out" || wrong+=$'\n'"missing: $line"
    done <<<"$expected"
    if [[ " ${variables[*]}" != *" QT_QPA_PLATFORM="* ]] && grep -qE "(\(|as )QT_QPA_PLATFORM=" <<<"$out"; then
        wrong+=$'\n'"blames QT_QPA_PLATFORM, which is not set"
    fi
    if [ -n "$wrong" ]; then
        echo "FAIL with ${variables[*]} $*: $wrong"
        echo "said: $out"
        failed=1
    fi
}

unreachable_x="  xcb: the X display cannot be reached (DISPLAY=$x)"
unreachable_wayland="  wayland: the Wayland display cannot be reached (WAYLAND_DISPLAY=$wl)"
missing_wayland="  wayland: the Wayland platform plugin is not installed (package qt6-wayland)"
by_qt="Tried, as Qt chooses by default:"
by_program="Tried, as the program chooses for a Wayland session with X beside it:"

check "$all" "no display to show the window on"

# Qt's default.
check "$all" "$by_qt"$'\n'"$unreachable_x" DISPLAY="$x"
check "$all" "$by_qt"$'\n'"$unreachable_wayland" WAYLAND_DISPLAY="$wl"

# Who asks for which platforms, with the Wayland plugin installed or not; no display reachable.
check "$all" "$by_program"$'\n'"$unreachable_x"$'\n'"$unreachable_wayland" DISPLAY="$x" WAYLAND_DISPLAY="$wl"
check "$none" "$by_program"$'\n'"$unreachable_x"$'\n'"$missing_wayland" DISPLAY="$x" WAYLAND_DISPLAY="$wl"
check "$all" "Tried, as QT_QPA_PLATFORM=xcb;wayland asks:"$'\n'"$unreachable_x"$'\n'"$unreachable_wayland" \
    QT_QPA_PLATFORM="xcb;wayland" DISPLAY="$x" WAYLAND_DISPLAY="$wl"
check "$none" "Tried, as QT_QPA_PLATFORM=xcb;wayland asks:"$'\n'"$unreachable_x"$'\n'"$missing_wayland" \
    QT_QPA_PLATFORM="xcb;wayland" DISPLAY="$x" WAYLAND_DISPLAY="$wl"
check "$none" "Tried, as QT_QPA_PLATFORM=wayland asks:"$'\n'"$missing_wayland" QT_QPA_PLATFORM=wayland
check "$all" "Tried, as -platform wayland asks:"$'\n'"$unreachable_wayland" WAYLAND_DISPLAY="$wl" -- -platform wayland
check "$none" "Tried, as -platform wayland asks:"$'\n'"$missing_wayland" DISPLAY="$x" WAYLAND_DISPLAY="$wl" \
    -- -platform wayland
check "$all" "Tried, as -platform xcb asks:"$'\n'"$unreachable_x" DISPLAY="$x" WAYLAND_DISPLAY="$wl" -- --platform xcb
check "$all" "Tried, as QT_QPA_PLATFORM=vyx-bogus asks:"$'\n'"  vyx-bogus: no platform of this name is installed" \
    QT_QPA_PLATFORM=vyx-bogus DISPLAY="$x"

# Qt's own messages follow the program's, rather than being lost.
out=$(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE DISPLAY="$x" XDG_RUNTIME_DIR="$runtime" \
    timeout 20 "$all/vyx-unit-converter" 2>&1 </dev/null)
if ! sed -n '/^Start it from/,$p' <<<"$out" | grep -qF "qt.qpa.xcb: could not connect to display $x"; then
    echo "FAIL: Qt's own message does not follow the program's"
    echo "said: $out"
    failed=1
fi

# An X plugin whose own library is missing, as X's is without libxcb-cursor0 from Qt 6.5 on: a
# copy of the installed plugin that needs a library no system has, in a folder of its own.
broken="$work/broken-x-plugin"
fresh_program_folder "$all" "$broken"
mkdir -p "$broken/plugins/platforms"
LC_ALL=C sed 's/libQt6XcbQpa\.so\.6/libQt6XcbQpX.so.6/' \
    "$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms/libqxcb.so" >"$broken/plugins/platforms/libqxcb.so"
printf '[Paths]\nPlugins=plugins\n' >"$broken/qt.conf"
check "$broken" "$by_qt"$'\n'"  xcb: the X11 platform plugin cannot be loaded: the library libQt6XcbQpX.so.6 is missing" \
    DISPLAY="$x"

# An X server that refuses the program: it takes only clients with a key (an Xauthority file of one
# MIT-MAGIC-COOKIE-1 entry), which the program is not given.
{
    printf '\001\000\000\001x\000\0010\000\022MIT-MAGIC-COOKIE-1\000\020'
    head -c 16 /dev/urandom
} >"$work/keys"
Xvfb -displayfd 3 -auth "$work/keys" -screen 0 640x480x24 -nolisten tcp 3>"$work/refusing" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/refusing" ] && break; sleep 0.05; done
[ -s "$work/refusing" ] || fail "the X server with keys did not start"
refusing=":$(cat "$work/refusing")"
check "$all" "$by_qt"$'\n'"  xcb: the X display refuses the connection (DISPLAY=$refusing; is XAUTHORITY right?)" \
    DISPLAY="$refusing" XAUTHORITY="$work/no-keys"

# Qt's own -platform option names a platform as QT_QPA_PLATFORM does: offscreen needs no display.
status=0
env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
    timeout 3 "$all/vyx-unit-converter" -platform offscreen >/dev/null 2>&1 </dev/null || status=$?
if [ "$status" -ne 124 ]; then
    echo "FAIL with -platform offscreen: status $status, expected it to run until stopped"
    failed=1
fi
exit $failed
