#!/usr/bin/env python3
"""Calls every object of the real program on the accessibility bus with odd arguments.

A client on the user's accessibility bus may send any object any call with any numbers: rows and
offsets that are negative, huge, past the end or in reversed order. The program must answer each
(a reply or an error, as it likes) and stay alive. accessibility_bus.sh starts this on a private
session bus that carries the accessibility bus, under an X server of its own, with the program in
the easy style. The checker opens the windows a user opens (the category box's list, the tree
picker, the Encyclopedia, the Options dialog, the list picker of the advanced style) and sends
each object found in them a table of calls, each with a set of odd arguments. The calls go over
D-Bus as they are, so that no client library checks or mends the numbers first.

An object is sent every call of the interfaces it offers, and one call of each of the others, as
a careless client might send. Calls that Qt's own bridge cannot answer safely whatever the
program does are left out (see SKIPPED below and the README's known limits).

Usage: accessibility_bus_odd_calls.py --pid <the program's process id>
"""

import argparse
import itertools
import os
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

# The names the controls are found by, as the tree's own checks know them.
from accessibility_bus import (APP_NAME, CATEGORY_INFO, FROM_TREE, UNIT_LABELS,  # noqa: E402
                               fault, faults, key, say, xdotool)

ANSWER_MS = 20000  # a call that takes longer counts as unanswered (generous for the sanitizers)
WAIT_S = 5.0

INT_MIN, INT_MAX, UINT_MAX = -2 ** 31, 2 ** 31 - 1, 2 ** 32 - 1
ATSPI = "org.a11y.atspi."
ROOT = "/org/a11y/atspi/accessible/root"

ROLE_COMBO_BOX, ROLE_TEXT = int(Atspi.Role.COMBO_BOX), int(Atspi.Role.TEXT)
CELL_ROLES = {int(Atspi.Role.LIST_ITEM), int(Atspi.Role.TABLE_CELL), int(Atspi.Role.TREE_ITEM)}
VIEW_ROLES = {int(Atspi.Role.LIST), int(Atspi.Role.TREE), int(Atspi.Role.TREE_TABLE)}
STATE_SHOWING = int(Atspi.StateType.SHOWING)


# The kinds of argument and their odd values, aimed at an object's edges: n is its number of rows,
# characters or children, x and y its middle on the screen.
def odd_ints(n):
    return sorted({INT_MIN, -2, -1, 0, 1, n - 1, n, n + 1, n + 1000, INT_MAX})


KINDS = {
    "index": lambda o: odd_ints(o["n"]),
    "coord_x": lambda o: [INT_MIN, -1, 0, o["x"], INT_MAX],
    "coord_y": lambda o: [INT_MIN, -1, 0, o["y"], INT_MAX],
    "size": lambda o: [INT_MIN, -1, 0, 1, INT_MAX],
    "ctype": lambda o: [0, 1, 2, 3, UINT_MAX],
    "boundary": lambda o: [0, 2, 5, 6, 7, UINT_MAX],
    "text": lambda o: ["", "12", "\u00e9\u00e9\u00e9 \u2013 x"],
    "attribute": lambda o: ["", "family-name", "weight", ":;"],
    "bool": lambda o: [False, True],
    # The adaptor sizes the inserted text to this length before anything of the program is asked.
    "length": lambda o: [INT_MIN, -1, 0, 1, 3, 1000],
    "scroll": lambda o: [0, 6, 7, UINT_MAX],
}
# The plain value of each kind, which the other arguments keep while one of them is odd.
PLAIN = {"index": lambda o: 0, "coord_x": lambda o: o["x"], "coord_y": lambda o: o["y"],
         "size": lambda o: 1, "ctype": lambda o: 0, "boundary": lambda o: 0, "text": lambda o: "1",
         "attribute": lambda o: "weight", "bool": lambda o: False, "length": lambda o: 1,
         "scroll": lambda o: 0}
SIGNATURE = {"index": "i", "coord_x": "i", "coord_y": "i", "size": "i", "ctype": "u",
             "boundary": "u", "text": "s", "attribute": "s", "bool": "b", "length": "i",
             "scroll": "u"}

# The calls of each interface: the method and the kinds of its arguments. The names in
# PROPERTIES are properties, read through org.freedesktop.DBus.Properties.
CALLS = {
    "Accessible": [
        ("GetChildAtIndex", ["index"]), ("GetChildren", []), ("GetIndexInParent", []),
        ("GetRelationSet", []), ("GetRole", []), ("GetRoleName", []), ("GetLocalizedRoleName", []),
        ("GetState", []), ("GetAttributes", []), ("GetApplication", []), ("GetInterfaces", []),
        ("Name", []), ("Description", []), ("Parent", []), ("ChildCount", []),
    ],
    "Component": [
        ("Contains", ["coord_x", "coord_y", "ctype"]),
        ("GetAccessibleAtPoint", ["coord_x", "coord_y", "ctype"]),
        ("GetExtents", ["ctype"]), ("GetPosition", ["ctype"]), ("GetSize", []), ("GetLayer", []),
        ("GetMDIZOrder", []), ("GetAlpha", []),
        ("SetExtents", ["coord_x", "coord_y", "size", "size", "ctype"]),
        ("SetPosition", ["coord_x", "coord_y", "ctype"]), ("SetSize", ["size", "size"]),
        ("ScrollTo", ["scroll"]), ("ScrollToPoint", ["ctype", "coord_x", "coord_y"]),
    ],
    "Action": [
        ("GetName", ["index"]), ("GetLocalizedName", ["index"]), ("GetDescription", ["index"]),
        ("GetKeyBinding", ["index"]), ("GetActions", []), ("NActions", []),
        # Only with indexes outside the actions (odd_action below): a real press would act.
        ("DoAction", ["action"]),
    ],
    "Table": [
        ("GetAccessibleAt", ["index", "index"]), ("GetIndexAt", ["index", "index"]),
        ("GetRowAtIndex", ["index"]), ("GetColumnAtIndex", ["index"]),
        ("GetRowDescription", ["index"]), ("GetColumnDescription", ["index"]),
        ("GetRowExtentAt", ["index", "index"]), ("GetColumnExtentAt", ["index", "index"]),
        ("GetRowHeader", ["index"]), ("GetColumnHeader", ["index"]),
        ("GetSelectedRows", []), ("GetSelectedColumns", []),
        ("IsRowSelected", ["index"]), ("IsColumnSelected", ["index"]),
        ("IsSelected", ["index", "index"]), ("GetRowColumnExtentsAtIndex", ["index"]),
        ("AddRowSelection", ["index"]), ("AddColumnSelection", ["index"]),
        ("RemoveRowSelection", ["index"]), ("RemoveColumnSelection", ["index"]),
        ("NRows", []), ("NColumns", []), ("Caption", []), ("Summary", []),
        ("NSelectedRows", []), ("NSelectedColumns", []),
    ],
    "TableCell": [
        ("GetRowColumnSpan", []), ("ColumnSpan", []), ("RowSpan", []), ("Position", []),
        ("Table", []), ("GetColumnHeaderCells", []), ("GetRowHeaderCells", []),
    ],
    "Text": [
        ("GetText", ["index", "index"]), ("GetCharacterAtOffset", ["index"]),
        ("GetTextAtOffset", ["index", "boundary"]), ("GetTextBeforeOffset", ["index", "boundary"]),
        ("GetTextAfterOffset", ["index", "boundary"]),
        ("GetStringAtOffset", ["index", "boundary"]),
        ("GetAttributeValue", ["index", "attribute"]), ("GetAttributes", ["index"]),
        ("GetAttributeRun", ["index", "bool"]), ("GetDefaultAttributes", []),
        ("GetDefaultAttributeSet", []), ("GetCharacterExtents", ["index", "ctype"]),
        ("GetOffsetAtPoint", ["coord_x", "coord_y", "ctype"]),
        ("GetRangeExtents", ["index", "index", "ctype"]),
        ("GetBoundedRanges", ["coord_x", "coord_y", "size", "size", "ctype", "scroll", "scroll"]),
        ("GetNSelections", []), ("GetSelection", ["index"]), ("AddSelection", ["index", "index"]),
        ("RemoveSelection", ["index"]), ("SetSelection", ["index", "index", "index"]),
        ("SetCaretOffset", ["index"]), ("ScrollSubstringTo", ["index", "index", "scroll"]),
        ("CharacterCount", []), ("CaretOffset", []),
    ],
    "EditableText": [
        ("SetTextContents", ["text"]), ("InsertText", ["index", "text", "length"]),
        ("CopyText", ["index", "index"]), ("CutText", ["index", "index"]),
        ("DeleteText", ["index", "index"]), ("PasteText", ["index"]),
    ],
    "Value": [
        ("CurrentValue", []), ("MinimumValue", []), ("MaximumValue", []), ("MinimumIncrement", []),
        ("Text", []), ("SetCurrentValue", ["double"]),
    ],
    "Selection": [
        ("GetSelectedChild", ["index"]), ("SelectChild", ["index"]), ("DeselectSelectedChild", ["index"]),
        ("IsChildSelected", ["index"]), ("DeselectChild", ["index"]), ("SelectAll", []),
        ("ClearSelection", []), ("NSelectedChildren", []),
    ],
}
PROPERTIES = {"Name", "Description", "Parent", "ChildCount", "NActions", "NRows", "NColumns", "Caption",
              "Summary", "NSelectedRows", "NSelectedColumns", "ColumnSpan", "RowSpan", "Position", "Table",
              "CharacterCount", "CaretOffset", "CurrentValue", "MinimumValue", "MaximumValue",
              "MinimumIncrement", "Text", "NSelectedChildren"}
DOUBLES = [float("nan"), float("inf"), float("-inf"), 1e308, -1e308, -1.0, 0.0, 0.5]

# Calls that only Qt's own bridge could answer safely, whatever the program's objects do; each is
# written down in the README's known limits and shown on stock Qt widgets by atspi_limits.sh. So
# is a call that lacks the arguments its method takes, which no call here does, and an inserted
# text's length of millions ("length" above).
SKIPPED = [
    # A Table call on a cell (it has a cell interface, so the bridge takes it for its table and
    # uses the table interface the cell does not have).
    lambda obj, iface, method, args: iface == "Table" and obj["role"] in CELL_ROLES,
    # Text boxes asked for over a span of millions of offsets: the bridge asks each offset's box.
    lambda obj, iface, method, args: (method == "GetRangeExtents"
                                      and abs(args[1] - args[0]) > 100000),
    # Where an object has no editable text, the bridge edits a copy of its text itself: a
    # position far past the end makes it a string of that many spaces (gigabytes).
    lambda obj, iface, method, args: (iface == "EditableText" and "EditableText" not in obj["ifaces"]
                                      and method in ("InsertText", "PasteText")
                                      and args[0] > obj["n"] + 1000),
]
# Calls that Qt's bridge takes but never answers: each is sent once, with a short wait, and the
# program must answer the next call.
UNANSWERED = {"GetBoundedRanges"}
UNANSWERED_MS = 500

class Bus:
    """The accessibility bus, called without any client library in between."""

    def __init__(self, pid):
        self.pid = pid
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                    None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000,
                                    None).unpack()[0]
        self.conn = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        self.name = None
        self.last = None
        self.calls = 0
        end = time.monotonic() + 20
        while self.name is None and time.monotonic() < end:
            self.name = self.find_program()
            if self.name is None:
                time.sleep(0.2)
        if self.name is None:
            raise SystemExit("FAIL: no application of process %d on the accessibility bus" % pid)

    def find_program(self):
        ok, apps = self.raw("org.a11y.atspi.Registry", ROOT, ATSPI + "Accessible", "GetChildren")
        for bus_name, _ in (apps[0] if ok else []):
            ok, pid = self.raw("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                               "GetConnectionUnixProcessID", GLib.Variant("(s)", (bus_name,)))
            if ok and pid[0] == self.pid:
                return bus_name
        return None

    def raw(self, dest, path, iface, method, params=None, timeout=ANSWER_MS):
        try:
            reply = self.conn.call_sync(dest, path, iface, method, params, None,
                                        Gio.DBusCallFlags.NO_AUTO_START, timeout, None)
            return True, reply.unpack()
        except GLib.Error as error:
            return False, error

    def call(self, path, iface, method, signature="", args=(), timeout=ANSWER_MS):
        """Calls the program; (True, reply) or (False, error). A property is read, and the
        current value set, through org.freedesktop.DBus.Properties."""
        self.calls += 1
        self.last = "%s.%s(%s) on %s" % (iface, method, ", ".join(map(repr, args)), path)
        if method == "SetCurrentValue":
            params = GLib.Variant("(ssv)", (ATSPI + iface, "CurrentValue", GLib.Variant("d", args[0])))
            return self.raw(self.name, path, "org.freedesktop.DBus.Properties", "Set", params)
        if method in PROPERTIES and not args:
            params = GLib.Variant("(ss)", (ATSPI + iface, method))
            return self.raw(self.name, path, "org.freedesktop.DBus.Properties", "Get", params)
        params = GLib.Variant("(%s)" % signature, tuple(args)) if signature else None
        return self.raw(self.name, path, ATSPI + iface, method, params, timeout)

    def answering(self):
        ok, _ = self.raw(self.name, ROOT, ATSPI + "Accessible", "GetRole", timeout=ANSWER_MS)
        return ok


def process_alive(pid):
    try:
        os.kill(pid, 0)
        return True
    except OSError:
        return False


# ---- reading objects -------------------------------------------------------------------------

def read(bus, path, iface, method, default=None):
    ok, reply = bus.call(path, iface, method)
    return reply[0] if ok and reply else default


def describe(bus, path):
    """What the calls need to know of an object."""
    obj = {"path": path, "role": read(bus, path, "Accessible", "GetRole", 0),
           "name": read(bus, path, "Accessible", "Name", ""),
           "ifaces": [i.replace(ATSPI, "") for i in read(bus, path, "Accessible", "GetInterfaces", [])],
           "children": read(bus, path, "Accessible", "ChildCount", 0)}
    n = obj["children"]
    if "Table" in obj["ifaces"]:
        n = read(bus, path, "Table", "NRows", 0)
    if "Text" in obj["ifaces"]:
        n = read(bus, path, "Text", "CharacterCount", 0)
    obj["n"] = n
    obj["actions"] = read(bus, path, "Action", "NActions", 0) if "Action" in obj["ifaces"] else 0
    ok, extents = bus.call(path, "Component", "GetExtents", "u", (0,))
    x, y, w, h = extents[0] if ok else (0, 0, 0, 0)
    obj["x"], obj["y"] = x + w // 2, y + h // 2
    state = read(bus, path, "Accessible", "GetState", [0, 0])
    obj["showing"] = bool(state[STATE_SHOWING // 32] & (1 << (STATE_SHOWING % 32))) if state else False
    return obj


def label(obj):
    return "'%s' (role %d, %s)" % (obj["name"], obj["role"], obj["path"].rsplit("/", 1)[-1])


def children(bus, path):
    ok, reply = bus.call(path, "Accessible", "GetChildren")
    return [p for _, p in reply[0]] if ok else []


def descendants(bus, path, cells=True):
    """Every object below path, depth first; of a list or tree only the first cells, a few in the
    middle and the last, which stand for the others."""
    found = []
    for child in children(bus, path):
        found.append(child)
        role = read(bus, child, "Accessible", "GetRole", 0)
        if role in VIEW_ROLES:
            cells_of = children(bus, child)
            if cells:
                middle = len(cells_of) // 2
                found += cells_of[:3] + cells_of[middle:middle + 2] + cells_of[-2:]
            continue
        found += descendants(bus, child, cells)
    return list(dict.fromkeys(found))


# ---- calling -------------------------------------------------------------------------------

def argument_sets(obj, kinds):
    """The argument lists for a call: every combination where there are two odd arguments at
    most, otherwise each argument odd in turn while the others are plain."""
    def values(kind):
        if kind == "double":
            return DOUBLES
        if kind == "action":
            return sorted({INT_MIN, -1, obj["actions"], obj["actions"] + 1, INT_MAX})
        return KINDS[kind](obj)

    if not kinds:
        return [()]
    if len(kinds) <= 2:
        return list(itertools.product(*(values(k) for k in kinds)))
    plain = [PLAIN[k](obj) for k in kinds]
    sets = []
    for i, kind in enumerate(kinds):
        for value in values(kind):
            args = list(plain)
            args[i] = value
            sets.append(tuple(args))
    return list(dict.fromkeys(sets))


def signature_of(kinds):
    return "".join("d" if k == "double" else "i" if k == "action" else SIGNATURE[k] for k in kinds)


def hammer(bus, path, where):
    """Sends one object its table of calls. False once the program no longer answers."""
    obj = describe(bus, path)
    before = bus.calls
    for iface, calls in CALLS.items():
        offered = iface in obj["ifaces"]
        for method, kinds in calls if offered else calls[:1]:
            if method in UNANSWERED:
                bus.call(path, iface, method, signature_of(kinds), tuple(PLAIN[k](obj) for k in kinds),
                         UNANSWERED_MS)
                continue
            for args in argument_sets(obj, kinds):
                if any(skip(obj, iface, method, args) for skip in SKIPPED):
                    continue
                ok, reply = bus.call(path, iface, method, signature_of(kinds), args)
                if ok or not isinstance(reply, GLib.Error):
                    continue
                if reply.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT) \
                        or "NoReply" in reply.message or "ServiceUnknown" in reply.message \
                        or "Disconnected" in reply.message or "closed" in reply.message:
                    alive = process_alive(bus.pid)
                    fault("%s of %s %s: %s" % (bus.last, where, "got no answer" if alive else
                                               "ended the program", reply.message))
                    if not alive or not bus.answering():
                        return False
    say("%s %s: %d calls" % (where, label(obj), bus.calls - before))
    if not process_alive(bus.pid):
        fault("the program ended after the calls to %s %s (the last: %s)" % (where, label(obj), bus.last))
        return False
    if not bus.answering():
        fault("the program stopped answering after the calls to %s %s" % (where, label(obj)))
        return False
    return True


def hammer_all(bus, paths, where):
    for path in paths:
        if not hammer(bus, path, where):
            raise SystemExit(report())


# ---- acting as a user ------------------------------------------------------------------------

def wait_for(read_value, seconds=WAIT_S):
    end = time.monotonic() + seconds
    while True:
        value = read_value()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.1)


def windows(bus):
    return children(bus, ROOT)


def showing(bus, path):
    return describe(bus, path)["showing"]


def named(bus, root, name, roles=None):
    for path in descendants(bus, root, cells=False):
        if read(bus, path, "Accessible", "Name") == name and \
                (roles is None or read(bus, path, "Accessible", "GetRole") in roles):
            return path
    return None


def press(bus, path, what):
    """Presses a control through its first action (press, click, activate, show menu)."""
    ok, actions = bus.call(path, "Action", "GetActions")
    names = [a[0].lower() for a in actions[0]] if ok else []
    for wanted in ("press", "click", "activate", "showmenu"):
        if wanted in names:
            bus.call(path, "Action", "DoAction", "i", (names.index(wanted),))
            time.sleep(0.5)
            return True
    fault("%s has no press action (its actions: %s)" % (what, names))
    return False


def click(bus, path):
    ok, extents = bus.call(path, "Component", "GetExtents", "u", (0,))
    if ok:
        x, y, w, h = extents[0]
        xdotool("mousemove", x + w // 2, y + h // 2, "click", 1)
        time.sleep(0.5)


def new_window(bus, before, wanted):
    return wait_for(lambda: next((w for w in windows(bus)
                                  if w not in before and showing(bus, w) and wanted(w)), None))


def shown_windows(bus):
    return [w for w in windows(bus) if showing(bus, w)]


def first_of_role(bus, root, roles):
    return next((p for p in descendants(bus, root, cells=False)
                 if read(bus, p, "Accessible", "GetRole") in roles), None)


# ---- the windows ------------------------------------------------------------------------------

def main_window(bus):
    found = wait_for(lambda: next((w for w in windows(bus) if showing(bus, w)
                                   and read(bus, w, "Accessible", "Name", "").startswith(APP_NAME)), None), 20)
    if found is None:
        raise SystemExit("FAIL: the program shows no main window on the bus")
    return found


def check_main_window(bus, main):
    print("-- the main window in the easy style", flush=True)
    hammer_all(bus, [main] + descendants(bus, main), "the main window")


def check_category_list(bus, main):
    print("-- the category box's list, dropped down", flush=True)
    combo = first_of_role(bus, main, {ROLE_COMBO_BOX})
    if combo is None:
        fault("the main window has no combo box")
        return
    listing = first_of_role(bus, combo, VIEW_ROLES)
    press(bus, combo, "the category box")
    if not wait_for(lambda: showing(bus, listing)):
        fault("the category box's list did not show when the box was pressed")
    hammer_all(bus, [listing] + descendants(bus, combo)[1:], "the category box's dropped list")
    key("Escape")


def open_window(bus, main, button_name, wanted, what):
    button = named(bus, main, button_name)
    if button is None:
        fault("no control named '%s' to open %s" % (button_name, what))
        return None
    before = windows(bus)
    press(bus, button, "'%s'" % button_name)
    window = new_window(bus, before, wanted) or wait_for(
        lambda: next((w for w in shown_windows(bus) if w != main and wanted(w)), None))
    if window is None:
        fault("pressing '%s' showed no %s" % (button_name, what))
    return window


def check_tree_picker(bus, main):
    print("-- the tree picker", flush=True)
    picker = open_window(bus, main, FROM_TREE,
                         lambda w: first_of_role(bus, w, VIEW_ROLES) is not None,
                         "window holding a tree")
    if picker is None:
        return
    key("Home", "Right", "End", "Right", "Up", "Right")  # every group open, as a user opens them
    hammer_all(bus, [picker] + descendants(bus, picker), "the tree picker")
    key("Escape")


def check_encyclopedia(bus, main):
    print("-- the Encyclopedia", flush=True)
    window = open_window(bus, main, CATEGORY_INFO,
                         lambda w: first_of_role(bus, w, {ROLE_TEXT}) is not None,
                         "window holding a text")
    if window is None:
        return
    hammer_all(bus, [window] + descendants(bus, window), "the Encyclopedia")
    key("Escape")


def open_side_menu(bus, main):
    return open_window(bus, main, "Menu", lambda w: named(bus, w, "Options") is not None,
                       "side menu")


def check_options(bus, main):
    print("-- the Options dialog", flush=True)
    menu = open_side_menu(bus, main)
    if menu is None:
        return
    item = named(bus, menu, "Options")
    before = windows(bus)
    press(bus, item, "the side menu's Options")
    dialog = new_window(bus, before, lambda w: read(bus, w, "Accessible", "Name") == "Options")
    if dialog is None:
        fault("choosing Options showed no window named 'Options'")
        return
    hammer_all(bus, [dialog] + descendants(bus, dialog), "the Options dialog")
    key("Escape")
    if wait_for(lambda: not showing(bus, dialog)) and showing(bus, menu):
        key("Escape")


def check_list_picker(bus, main):
    print("-- the list picker of the advanced style", flush=True)
    menu = open_side_menu(bus, main)
    if menu is None:
        return
    style = named(bus, menu, "Style")
    # The mouse out of the way first: a move over a menu takes its active item away.
    xdotool("mousemove", 0, 0)
    time.sleep(0.2)
    press(bus, style, "the side menu's Style")
    time.sleep(0.3)
    # Qt's own pop-up menu, opened by a reader's press on its first item: the advanced style is its
    # second.
    key("Down", "Return")
    if showing(bus, menu):
        key("Escape")
    first_place = UNIT_LABELS[0]
    place = wait_for(lambda: next((p for p in descendants(bus, main, cells=False)
                                   if first_place in (read(bus, p, "Accessible", "Name", "")
                                                      + read(bus, p, "Accessible", "Description", ""))
                                   and showing(bus, p)), None))
    if place is None:
        fault("the advanced style shows no place named or described '%s'" % first_place)
        return
    before = windows(bus)
    click(bus, place)  # as a user opens the list picker, whatever actions the place offers
    picker = new_window(bus, before, lambda w: first_of_role(bus, w, VIEW_ROLES) is not None)
    if picker is None:
        fault("a click on the first unit label showed no window holding a list")
        return
    combo = first_of_role(bus, picker, {ROLE_COMBO_BOX})
    if combo is not None:
        press(bus, combo, "the list picker's category box")
        hammer_all(bus, descendants(bus, combo), "the list picker's dropped category list")
        key("Escape")
    hammer_all(bus, [picker] + descendants(bus, picker), "the list picker")
    key("Escape")


def check_every_window(bus):
    """The windows that are hidden again keep their objects on the bus: a call to them too."""
    print("-- every window, shown or hidden", flush=True)
    hammer_all(bus, [ROOT] + windows(bus), "the windows")


def report():
    if faults:
        print("%d fault(s) among the odd calls" % len(faults))
        return 1
    print("every odd call was answered")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--pid", type=int, required=True)
    bus = Bus(parser.parse_args().pid)
    main_path = main_window(bus)
    for step in (check_main_window, check_category_list, check_tree_picker, check_encyclopedia,
                 check_options, check_list_picker):
        step(bus, main_path)
        # Whatever a step left open is closed before the next.
        for _ in range(3):
            if [w for w in shown_windows(bus) if w != main_path]:
                key("Escape")
    check_every_window(bus)
    print("%d calls in all" % bus.calls)
    return report()


if __name__ == "__main__":
    sys.exit(main())
