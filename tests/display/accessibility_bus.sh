#!/usr/bin/env bash
# The real program's accessibility tree, read over AT-SPI (the Linux accessibility bus) as a
# screen reader reads it: roles, names, labels, actions and states of the main window in both
# styles, the side menu, the tree picker, the question after Exit and the Options dialog. The
# checks are in accessibility_bus.py, or in the checker named as the second argument
# (accessibility_bus_odd_calls.py calls every object with odd arguments); this sets the stage for
# them: an X server of its own, a private session bus (dbus-run-session) on which the
# accessibility bus and its registry are started by D-Bus activation, a fresh program folder and
# home, and the program with its accessibility always on.
# Usage: accessibility_bus.sh <folder holding vyx-unit-converter, file1.dat, file2.dat> [checker]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_lib.sh"

# Outside the private bus: the folders, the home and the X server, then this script again on the
# bus. The bus daemon and what it starts keep the home and the runtime folder set here, so the
# accessibility bus puts its socket into the temporary folder, never beside a desktop's own.
if [ -z "${VYX_BUS_WORK:-}" ]; then
    bin=$(cd "$1" && pwd)
    begin_work
    fresh_program_folder "$bin" "$work/program"
    fresh_home
    chmod 700 "$XDG_RUNTIME_DIR"
    start_xvfb || fail "Xvfb did not start"
    status=0
    # What the bus daemons print goes to bus.log; the script's own output stays where it was.
    VYX_BUS_WORK=$work dbus-run-session -- bash "$0" "$@" 3>&1 4>&2 >"$work/bus.log" 2>&1 || status=$?
    # Where the checks did not start, the bus is the first suspect.
    if [ "$status" -ne 0 ] && [ ! -e "$work/checks-started" ]; then
        echo "-- the session bus said:" >&2
        grep -v "Failed to set fd limit" "$work/bus.log" >&2 || true
    fi
    exit "$status"
fi

# On the private bus.
exec 1>&3 2>&4 3>&- 4>&-
work=$VYX_BUS_WORK
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null || true' EXIT
fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/app.log" ]; then
        echo "-- the program said:" >&2
        cat "$work/app.log" >&2
    fi
    exit 1
}

# The checker needs a Python that has pyatspi (Debian's python3-pyatspi): the first on the PATH.
python=
for candidate in $(type -ap python3); do
    if "$candidate" -c "import pyatspi" 2>/dev/null; then python=$candidate && break; fi
done
[ -n "$python" ] || fail "no python3 on the PATH has pyatspi (scripts/install-deps installs python3-pyatspi)"

# Asking for the accessibility bus's address starts it (org.a11y.Bus, at-spi-bus-launcher); its
# registry is started on it by activation too, when the first application registers.
address=$(timeout 30 dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>&1) || fail "the accessibility bus did not start: $address"
case "$address" in
*"$work"*) ;;
*) fail "the accessibility bus is not in the temporary folder: $address" ;;
esac

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/program/vyx-unit-converter" >"$work/app.log" 2>&1 &
app=$!
wid=$(main_window) || fail "the main window did not appear"

status=0
touch "$work/checks-started"
"$python" "$here/${2:-accessibility_bus.py}" --pid "$app" || status=$?
[ "$status" -eq 0 ] || fail "the checks over the bus found faults (above)"
kill -0 "$app" 2>/dev/null || fail "the program ended during the checks"
exit_program "$wid" "$app" || fail "the program did not end, or not cleanly, after Exit"
app=
echo "accessibility test passed"
