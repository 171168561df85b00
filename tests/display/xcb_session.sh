#!/usr/bin/env bash
# A Wayland session with an X server beside it, as XWayland gives: a headless Wayland compositor
# (weston) and the test's own X server. With QT_QPA_PLATFORM unset the program must run on X, where
# xdotool finds its window; Qt left to itself would take the compositor. A user's own choice of
# platform is kept: with QT_QPA_PLATFORM=offscreen no window appears under the X server. Where the
# X server cannot be reached, the program runs on the compositor instead. With both displays
# reachable, whoever names the platform (the program, the user's QT_QPA_PLATFORM, Qt's -platform
# option) gets it where its plugin is installed, and is told that it is not where it is missing.
# Usage: xcb_session.sh <program folder>
set -euo pipefail
. "$(dirname "$0")/xvfb_lib.sh"
begin_work

fresh_program_folder "$1" "$work/program"
fresh_home
start_xvfb || fail "Xvfb did not start"
start_weston || fail "weston did not start: $(cat "$work/weston.log")"

"$work/program/vyx-unit-converter" >"$work/app.log" 2>&1 &
app=$!
wid=$(main_window) || fail "no window under the X server: $(cat "$work/app.log")"
exit_program "$wid" "$app" || fail "the program did not end, or not cleanly, after Exit"
app=

QT_QPA_PLATFORM=offscreen "$work/program/vyx-unit-converter" >"$work/offscreen.log" 2>&1 &
app=$!
sleep 3
kill -0 "$app" 2>/dev/null || fail "the program did not run offscreen: $(cat "$work/offscreen.log")"
if xdotool search --name "^Vyx Unit Converter" >/dev/null 2>&1; then
    fail "the user's QT_QPA_PLATFORM=offscreen was overridden"
fi
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=

# Without a working X server beside the compositor (a DISPLAY with nothing behind it), the program
# falls back to Wayland: libwayland's own trace shows it speaking to the compositor.
n=55
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
DISPLAY=":$n" WAYLAND_DEBUG=1 "$work/program/vyx-unit-converter" >"$work/fallback.log" 2>&1 &
app=$!
sleep 3
kill -0 "$app" 2>/dev/null || fail "the program did not run on Wayland beside a dead DISPLAY: $(tail -5 "$work/fallback.log")"
grep -q "xdg_wm_base" "$work/fallback.log" || fail "the program did not speak to the compositor"
kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true
app=

# Both displays reachable, with the Wayland plugin installed (all) or not (none).
all="$work/program"
none="$work/no-wayland"
fresh_program_folder_without_wayland "$1" "$none" || fail "no plugin folder without Wayland's"
missing_wayland="wayland: the Wayland platform plugin is not installed (package qt6-wayland)"

# Usage: where_it_runs <program folder> [VARIABLE=value...] [-- argument...]
# Prints "x" once the main window is under the X server, "wayland" once the program speaks to the
# compositor, or "ended <status>:" and what it said.
where_it_runs() {
    local folder=$1
    shift
    local variables=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        variables+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    env "${variables[@]}" WAYLAND_DEBUG=1 "$folder/vyx-unit-converter" "$@" >"$work/run.log" 2>&1 &
    app=$!
    local where= status=0
    for _ in $(seq 100); do
        if ! kill -0 "$app" 2>/dev/null; then
            wait "$app" || status=$?
            app=
            echo "ended $status: $(grep -v '^\[' "$work/run.log")"
            return
        fi
        if xdotool search --onlyvisible --name "^Vyx Unit Converter 4.25$" >/dev/null 2>&1; then
            where=x
        elif grep -q "xdg_wm_base" "$work/run.log"; then
            where=wayland
        fi
        [ -n "$where" ] && break
        sleep 0.2
    done
    kill "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=
    echo "${where:-nowhere after 20 seconds}"
}

# Each case: where it runs (or a line of what it says), the program folder, the setting.
while IFS='|' read -r expected folder setting; do
    read -ra words <<<"$setting"
    said=$(where_it_runs "${!folder}" "${words[@]}")
    case $expected in
    x | wayland) [ "$said" = "$expected" ] ;;
    *) [[ $said == "ended 1:"* ]] && grep -qF -- "$expected" <<<"$said" ;;
    esac || fail "from $folder with $setting: expected $expected, got: $said"
done <<CASES
x|none|
wayland|all|QT_QPA_PLATFORM=wayland
$missing_wayland|none|QT_QPA_PLATFORM=wayland
wayland|all|-- -platform wayland
$missing_wayland|none|-- -platform wayland
x|none|QT_QPA_PLATFORM=wayland -- -platform xcb
CASES
echo "xcb session check passed"
