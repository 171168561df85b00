#!/usr/bin/env bash
# The real executable under a real X server, used as a person would: a fresh program folder with
# the shipped database, an amount and two unit names typed with xdotool, the result read back
# through the clipboard (Ctrl+C in the result field), a screenshot, then Exit; the process must
# end cleanly and leave nothing behind but what the program may write. The category is chosen
# through the box's drop-down list first, whose window the program must still close cleanly.
# Usage: xvfb_smoke.sh <folder holding vyx-unit-converter, file1.dat, file2.dat> <artefact folder>
set -euo pipefail
. "$(dirname "$0")/xvfb_lib.sh"
bin=$1
artefacts=$2
mkdir -p "$artefacts"
begin_work
fail() {
    echo "FAIL: $*" >&2
    [ -n "$xvfb" ] && import -window root "$artefacts/smoke-failure.png" 2>/dev/null || true
    exit 1
}

fresh_program_folder "$bin" "$work/program"
fresh_home
start_xvfb || fail "Xvfb did not start"

"$work/program/vyx-unit-converter" >"$work/app.log" 2>&1 &
app=$!
wid=$(main_window) || fail "the main window did not appear"

result=$(convert_1500_metres "$wid")
import -window root "$artefacts/smoke-easy-style.png" || true
[ "$result" = "1.5" ] || fail "the result field read '$result', expected 1.5"

# Exit from the bottom bar, and Yes to the question.
exit_program "$wid" "$app" || fail "the program did not end, or not cleanly, after Exit"
app=

# It writes nothing but its settings file (not touched here) and the first-start mark.
left=$(cd "$work/program" && ls -A | sort | tr '\n' ' ')
[ "$left" = "file1.dat file2.dat vyx-unit-converter " ] || fail "the program folder holds: $left"
echo "smoke test passed: 1500 metre is $result kilometre"
