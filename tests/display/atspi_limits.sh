#!/usr/bin/env bash
# Shows, on stock Qt widgets (atspi_limits_probe, built with the tests), what the calls on the
# accessibility bus do that only Qt's own bridge could answer safely: the README's known limits
# of the accessibility bus. Each call is made on a fresh probe; the outcome, the time it took and
# the memory it cost are printed. It shows; it does not judge, and is no test.
# Usage: atspi_limits.sh <the atspi_limits_probe executable>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_lib.sh"

if [ -z "${VYX_BUS_WORK:-}" ]; then
    probe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    begin_work
    fresh_home
    chmod 700 "$XDG_RUNTIME_DIR"
    start_xvfb || fail "Xvfb did not start"
    VYX_BUS_WORK=$work dbus-run-session -- bash "$0" "$probe"
    exit
fi

# A Python that has pyatspi (and so the GObject bindings), as for the bus tests.
python=
for candidate in $(type -ap python3); do
    if "$candidate" -c "import pyatspi" 2>/dev/null; then python=$candidate && break; fi
done
[ -n "$python" ] || fail "no python3 on the PATH has pyatspi (scripts/install-deps installs python3-pyatspi)"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$python" "$here/atspi_limits.py" --probe "$1"
