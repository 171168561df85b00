#!/usr/bin/env bash
# The real executable under a real X server, used as a person would: a fresh program folder with
# the shipped database, an amount and two unit names typed with xdotool, the result read back
# through the clipboard (Ctrl+C in the result field), a screenshot, then Exit; the process must
# end and leave nothing behind but what the program may write.
# Usage: xvfb_smoke.sh <folder holding vyx-unit-converter, file1.dat, file2.dat> <artefact folder>
set -euo pipefail
bin=$1
artefacts=$2
mkdir -p "$artefacts"
work=$(mktemp -d)
display=
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$display" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -n "$display" ] && DISPLAY=$display import -window root "$artefacts/smoke-failure.png" 2>/dev/null || true
    exit 1
}

# A fresh program folder, and a home whose configuration says this is not the first start.
mkdir -p "$work/program" "$work/home/.config/vyx-unit-converter"
cp "$bin/vyx-unit-converter" "$bin/file1.dat" "$bin/file2.dat" "$work/program/"
touch "$work/home/.config/vyx-unit-converter/started"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/home
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM

for n in $(seq 90 120); do
    if [ ! -e "/tmp/.X$n-lock" ]; then display=:$n; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$work/program/vyx-unit-converter" >"$work/app.log" 2>&1 &
app=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vyx Unit Converter 4.25$" | head -1) ||
    fail "the main window did not appear"

click() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep 0.2; }
# Positions in pixels inside the window (the layout is in twips, 15 to a pixel).
click 106 74                 # the amount
xdotool type --delay 40 "1500"
click 312 74                 # the unit to convert from
xdotool type --delay 40 "metre"
click 312 146                # the unit to convert to
xdotool type --delay 40 "kilometre"
xdotool key Return
sleep 0.5
click 106 146                # the result
xdotool key ctrl+a ctrl+c
sleep 0.3
result=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
import -window root "$artefacts/smoke-easy-style.png" || true
[ "$result" = "1.5" ] || fail "the result field read '$result', expected 1.5"

# Exit from the bottom bar, and Yes to the question.
click 30 194
sleep 0.5
xdotool key Return
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then fail "the program did not end after Exit"; fi
wait "$app" || fail "the program ended with status $?"
app=

# It writes nothing but its settings file (not touched here) and the first-start mark.
left=$(cd "$work/program" && ls -A | sort | tr '\n' ' ')
[ "$left" = "file1.dat file2.dat vyx-unit-converter " ] || fail "the program folder holds: $left"
echo "smoke test passed: 1500 metre is $result kilometre"
