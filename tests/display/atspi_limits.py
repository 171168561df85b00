#!/usr/bin/env python3
"""What the calls that only Qt's own bridge could answer safely do, on stock Qt widgets.

atspi_limits.sh starts this on a private session bus under an X server of its own. Each case
starts a fresh atspi_limits_probe (a list, a field and a label of Qt's own), sends it one call over
the accessibility bus and prints whether the probe answered, gave no answer or ended, how long the
call took and how much memory the probe's peak grew by.

Usage: atspi_limits.py --probe <the atspi_limits_probe executable>
"""

import argparse
import os
import subprocess
import sys
import time

from accessibility_bus_odd_calls import ATSPI, Bus, children, read

from gi.repository import GLib  # noqa: E402 (after the module that chooses the versions)

# (what is asked, the object by its role name, the interface, the method, its signature and
# arguments, how long to wait in seconds)
CASES = [
    ("a Table call on a list item (IsSelected(0, 0))", "list item", "Table", "IsSelected", "ii", (0, 0), 10),
    ("a Table call without its arguments (IsSelected())", "list", "Table", "IsSelected", "", (), 10),
    ("Text.GetBoundedRanges", "text", "Text", "GetBoundedRanges", "iiiiuuu", (0, 0, 10, 10, 0, 0, 0), 5),
    ("Text.GetRangeExtents over 10,000,000 offsets", "text", "Text", "GetRangeExtents", "iiu",
     (0, 10 ** 7, 0), 300),
    ("EditableText.InsertText at offset 2^27 of a label", "label", "EditableText", "InsertText", "isi",
     (2 ** 27, "x", 1), 60),
    ("EditableText.InsertText of length 2^27 into a label", "label", "EditableText", "InsertText", "isi",
     (0, "x", 2 ** 27), 60),
]


def peak_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            return next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    except (OSError, StopIteration):
        return 0


def find(bus, path, role_name):
    for child in children(bus, path):
        if read(bus, child, "Accessible", "GetRoleName") == role_name:
            return child
        found = find(bus, child, role_name)
        if found:
            return found
    return None


def run(probe, case):
    what, role, iface, method, signature, args, seconds = case
    process = subprocess.Popen([probe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        bus = Bus(process.pid)
        time.sleep(0.5)
        path = find(bus, "/org/a11y/atspi/accessible/root", role)
        if path is None:
            return "%-55s no %s found on the bus" % (what, role)
        before = peak_kib(process.pid)
        start = time.monotonic()
        params = GLib.Variant("(%s)" % signature, args) if signature else None
        ok, reply = bus.raw(bus.name, path, ATSPI + iface, method, params, seconds * 1000)
        took = time.monotonic() - start
        grew = (peak_kib(process.pid) - before) / 1024
        time.sleep(0.3)
        if process.poll() is not None:
            return "%-55s ended the program (status %d)" % (what, process.returncode)
        if ok:
            outcome = "answered"
        elif "Timeout" in str(reply) or "NoReply" in str(reply):
            outcome = "no answer"
        else:
            outcome = "error: %s" % str(reply).split(":")[-1].strip()
        return "%-55s %s after %.1f s; peak memory +%.0f MiB" % (what, outcome, took, grew)
    finally:
        if process.poll() is None:
            process.kill()
        process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--probe", required=True)
    probe = parser.parse_args().probe
    if not os.access(probe, os.X_OK):
        raise SystemExit("no probe at %s" % probe)
    for case in CASES:
        print(run(probe, case), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
