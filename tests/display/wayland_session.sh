#!/usr/bin/env bash
# The program on a Wayland compositor: a headless weston and no X server, QT_QPA_PLATFORM=wayland.
# A headless compositor takes no input, so a probe built from the program drives it from inside
# (tests/display/popups_probe.cpp); it starts as on a first start, so the welcome window comes first.
# Usage: wayland_session.sh <program folder> <probe executable>
set -euo pipefail
. "$(dirname "$0")/xvfb_lib.sh"
begin_work

fresh_program_folder "$1" "$work/program"
cp "$2" "$work/program/"
fresh_home
rm "$XDG_CONFIG_HOME/vyx-unit-converter/started"
unset DISPLAY
start_weston || fail "weston did not start: $(cat "$work/weston.log")"

status=0
QT_QPA_PLATFORM=wayland timeout 90 "$work/program/$(basename "$2")" >"$work/probe.log" 2>&1 || status=$?
cat "$work/probe.log"
[ "$status" -eq 0 ] || fail "the probe ended with status $status; weston said: $(cat "$work/weston.log")"
echo "wayland session check passed"
