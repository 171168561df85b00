#!/usr/bin/env bash
# A Wayland session with an X server beside it, as XWayland gives: a headless Wayland compositor
# (weston) and the test's own X server. With QT_QPA_PLATFORM unset the program must run on X, where
# xdotool finds its window; Qt left to itself would take the compositor. A user's own choice of
# platform is kept: with QT_QPA_PLATFORM=offscreen no window appears under the X server. Where the
# X server cannot be reached, the program runs on the compositor instead.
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
echo "xcb session check passed"
