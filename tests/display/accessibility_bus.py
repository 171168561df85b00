#!/usr/bin/env python3
"""The real program's accessibility tree, read over AT-SPI as a screen reader reads it.

accessibility_bus.sh starts this on a private session bus that carries the accessibility bus,
under an X server of its own, with the program running in the easy style. Controls are found by
their accessible names and pressed through their accessible actions; where a control has no such
action, that is a fault and a mouse click (xdotool) in its middle stands in, so that the checks
after it still run. Keys go to the focused window through xdotool. Each check that does not hold
is printed as a fault and the run goes on; on any fault the tree is printed and the status is 1.

Usage: accessibility_bus.py --pid <the program's process id>
"""

import argparse
import itertools
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

APP_NAME = "Vyx Unit Converter"
MAIN_TITLE = re.compile(r"^Vyx Unit Converter 4(\.\d+)*$")
ANSWER_MS = 4000  # a call over the bus that takes longer counts as unanswered
WAIT_S = 5.0  # how long a window may take to show or to go

# Names that are an internal object name rather than words: advancedPanel, treeButtons(3),
# SideMenu, pictureButtons(0).
INTERNAL_NAME = re.compile(r"^([a-z]+[A-Z]\w*|[A-Z][a-z]+[A-Z]\w*|\w+\(\d+\))$")
# Roles whose names are the database's words (categories, units), not the program's.
CONTENT_ROLES = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM}
PRESS_ACTIONS = ("press", "click", "activate")
SUBMENU_ACTIONS = PRESS_ACTIONS + ("showmenu",)

TEXT = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}
BUTTON = {pyatspi.ROLE_PUSH_BUTTON}
MESSAGE_BOX = {pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG}

AMOUNT = "Type the amount of the unit you want to convert from"
FROM_UNIT = "Type or choose the unit you want to convert from"
TO_UNIT = "Type or choose the unit you want to convert to"
RESULT = "The result will be displayed here when you have made a conversion"
FROM_TREE = "Choose the unit to convert from"
TO_TREE = "Choose the unit to convert to"
CATEGORY_INFO = "Describe the category"

# The easy style's controls: name, the roles it may have, whether it is a picture button (a
# push button with a press action).
EASY_CONTROLS = [
    (CATEGORY_INFO, BUTTON, True),
    (AMOUNT, TEXT, False),
    (FROM_UNIT, TEXT, False),
    (FROM_TREE, BUTTON, True),
    (RESULT, TEXT, False),
    (TO_UNIT, TEXT, False),
    (TO_TREE, BUTTON, True),
    ("Exit", BUTTON, True),
    ("Help", BUTTON, True),
    ("Menu", BUTTON, True),
]
# Each caption labels its field, and the field names its caption back.
CAPTIONS = [("Input:", AMOUNT), ("Input unit:", FROM_UNIT),
            ("Output:", RESULT), ("Output unit:", TO_UNIT)]
# Pictures that take mouse clicks without being keyboard stops: no filler either.
CLICKABLE_PICTURES = ["Calculator, Style, Internet, Options, About"]
# The Options dialog's groups of option buttons: the group's name and its choices.
OPTION_GROUPS = [("Result format", ("Normal", "Scientific", "Thousand separators")),
                 ("Start in...", ("Easy style", "Advanced style"))]
# The side menu's items, and whether each opens a menu of its own.
MENU_ITEMS = [("Calculator", False), ("Style", True), ("Internet", True),
              ("Options", False), ("About", False)]

GROUPS = ("Metric", "Foreign", "Other")
UNIT_KINDS = ("SI unit", "exact but long factor", "factor varies between definitions", "uncertain factor")
# Units of Length (the first category) of the shipped database and the kind each is marked with.
KNOWN_UNITS = [("metre", "SI unit"), ("inch", "exact but long factor"),
               ("league", "factor varies between definitions")]

# What the advanced style hides and what it shows.
EASY_FIELDS = [AMOUNT, FROM_UNIT, TO_UNIT, FROM_TREE, TO_TREE, RESULT] + [c for c, _ in CAPTIONS]
ADVANCED_FIELDS = ["Enter your input here", "The result is displayed here"]
UNIT_LABELS = ["Unit converted %s, %s row, %s factor" % place
               for place in itertools.product(("from", "to"), ("upper", "lower"), ("first", "second"))]

faults = []


def fault(text):
    if text not in faults:
        faults.append(text)
        print("FAULT: " + text, flush=True)


def say(text):
    print("  " + text, flush=True)


# ---- reading the tree ------------------------------------------------------------------------

def safely(read, default=None):
    try:
        return read()
    except (GLib.Error, RuntimeError, AttributeError):
        return default


def role_name(acc):
    return safely(acc.getRoleName, "?")


def has_state(acc, state):
    return safely(lambda: acc.getState().contains(state), False)


def is_showing(acc):
    return has_state(acc, pyatspi.STATE_SHOWING)


def children(acc):
    count = safely(lambda: acc.childCount, 0)
    return [c for c in (safely(lambda i=i: acc.getChildAtIndex(i)) for i in range(count)) if c is not None]


def descendants(acc):
    """Every accessible below acc, depth first; the entries of lists and trees are left out."""
    for child in children(acc):
        yield child
        if safely(child.getRole) not in (pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE):
            yield from descendants(child)


def find(root, name, roles=None):
    """The first accessible below root with the name (and one of the roles); a showing one first."""
    found = [a for a in descendants(root)
             if safely(lambda a=a: a.name) == name and (roles is None or safely(a.getRole) in roles)]
    return next((a for a in found if is_showing(a)), found[0] if found else None)


def action_names(acc):
    def read():
        action = acc.queryAction()
        return [action.getName(i) for i in range(action.nActions)]
    return safely(read, [])


def action_index(acc, wanted=PRESS_ACTIONS):
    names = [n.lower() for n in action_names(acc)]
    return next((i for i, n in enumerate(names) if n in wanted), None)


def relation_targets(acc, relation):
    def read():
        targets = []
        for r in acc.getRelationSet():
            if r.getRelationType() == relation:
                targets += [r.getTarget(i) for i in range(r.getNTargets())]
        return targets
    return safely(read, [])


def label(acc):
    return "'%s' (%s)" % (safely(lambda: acc.name, "?"), role_name(acc))


def role_text(roles):
    return " or ".join(sorted(Atspi.role_get_name(r) for r in roles))


# Accessibles whose role or missing action is already a fault, not to be told of twice.
flagged = set()


def expect_role(acc, roles, what):
    if safely(acc.getRole) in roles:
        return True
    flagged.add(acc.path)
    fault("%s is a %s, expected %s" % (what, role_name(acc), role_text(roles)))
    return False


def expect_action(acc, what, wanted=PRESS_ACTIONS):
    if action_index(acc, wanted) is not None:
        return True
    flagged.add(acc.path)
    fault("%s has no press action (its actions: %s)" % (what, ", ".join(action_names(acc)) or "none"))
    return False


# ---- acting --------------------------------------------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=False, timeout=15,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def key(*keys):
    xdotool("key", "--delay", 80, *keys)
    time.sleep(0.3)


def click(acc):
    extents = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", extents.x + extents.width // 2, extents.y + extents.height // 2, "click", 1)
    time.sleep(0.3)


def press(acc, what, wanted=PRESS_ACTIONS):
    """Presses a control through its accessible action, or, lacking one, with the mouse."""
    index = action_index(acc, wanted)
    if not expect_action(acc, what, wanted):
        say("%s clicked with the mouse instead" % what)
        click(acc)
        return
    try:
        acc.queryAction().doAction(index)
    except GLib.Error:
        # A screen reader waits for this answer: an action that opens a modal window (a message
        # box, a menu) must leave the opening to the event loop rather than wait in it.
        fault("pressing %s through AT-SPI got no answer within %g s" % (what, ANSWER_MS / 1000))


# The names of the objects that told the bus they got the keyboard, in order.
focus_events = []


def on_focus(event):
    if event.detail1 == 1:
        focus_events.append(safely(lambda: event.source.name, "?"))


def pump_events(seconds=1.0):
    """Lets the events that the program sent over the bus arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(read, seconds=WAIT_S):
    end = time.monotonic() + seconds
    while True:
        value = safely(read)
        if value or time.monotonic() > end:
            return value
        time.sleep(0.1)


class Program:
    def __init__(self, pid):
        self.pid = pid
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            apps = [a for a in children(desktop) if safely(lambda a=a: a.name) == APP_NAME]
            return apps[0] if apps else None
        self.app = wait_for(application, 20)
        if self.app is None:
            names = [safely(lambda a=a: a.name) for a in children(desktop)]
            raise SystemExit("FAIL: no application named '%s' on the accessibility bus (there: %s)"
                             % (APP_NAME, names))
        # Read everything afresh from the program: windows come and go between two reads.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        app_pid = safely(self.app.get_process_id)
        if app_pid != pid:
            say("the application on the bus has process id %s, the program %s" % (app_pid, pid))
        self.main = wait_for(lambda: next(w for w in self.windows() if MAIN_TITLE.match(w.name)
                                          and is_showing(w) and children(w)), 20)
        if self.main is None:
            raise SystemExit("FAIL: the application has no showing main window (its windows: %s)"
                             % [label(w) for w in self.windows()])

    def windows(self):
        self.app.clear_cache()
        return children(self.app)

    def showing(self):
        return {w.path: w for w in self.windows() if is_showing(w)}

    def new_window(self, before, wanted, seconds=WAIT_S):
        """A window shown since `before` (the paths then showing) for which wanted(window) holds."""
        return wait_for(lambda: next((w for p, w in self.showing().items()
                                      if p not in before and wanted(w)), None), seconds)

    def running(self):
        try:
            os.kill(self.pid, 0)
            return True
        except OSError:
            return False


def close_with_escape(window, what):
    key("Escape")
    if not wait_for(lambda: not is_showing(window)):
        fault("Escape did not close %s" % what)


def open_side_menu(program):
    before = program.showing()
    menu_key = find(program.main, "Menu")
    if menu_key is None:
        fault("no control named 'Menu' to open the side menu")
        return None
    press(menu_key, "'Menu'")
    menu = program.new_window(before, lambda w: find(w, "Options") is not None)
    if menu is None:
        fault("pressing 'Menu' showed no window holding the side menu's items")
    return menu


# ---- the checks ------------------------------------------------------------------------------

def check_easy_style(program):
    main = program.main
    expect_role(main, {pyatspi.ROLE_FRAME}, "the main window '%s'" % main.name)
    combo = next((a for a in descendants(main) if a.getRole() == pyatspi.ROLE_COMBO_BOX), None)
    if combo is None or not is_showing(combo):
        fault("the main window shows no combo box (the category box)")
    for name, roles, picture in EASY_CONTROLS:
        acc = find(main, name)
        if acc is None:
            fault("the main window has no control named '%s'" % name)
            continue
        if not is_showing(acc):
            fault("%s is not showing in the easy style" % label(acc))
        expect_role(acc, roles, "'%s'" % name)
        if picture:
            expect_action(acc, "'%s'" % name)
    for caption_name, field_name in CAPTIONS:
        caption, field = find(main, caption_name), find(main, field_name)
        if caption is None or field is None:
            fault("no caption '%s' or no field '%s' in the main window" % (caption_name, field_name))
            continue
        labelled = [t.name for t in relation_targets(caption, pyatspi.RELATION_LABEL_FOR)]
        if field_name not in labelled:
            fault("the caption '%s' is no label for '%s' (LABEL_FOR: %s)"
                  % (caption_name, field_name, labelled))
        labels = [t.name for t in relation_targets(field, pyatspi.RELATION_LABELLED_BY)]
        if caption_name not in labels:
            fault("the field '%s' is not labelled by '%s' (LABELLED_BY: %s)"
                  % (field_name, caption_name, labels))
    # The status line is a status bar that reads its text and opens About on a press; the bottom
    # bar around it is no picture that lists its fields.
    status = [a for a in descendants(main) if safely(a.getRole) == pyatspi.ROLE_STATUS_BAR]
    if len(status) != 1 or not is_showing(status[0]):
        fault("the main window shows %d status bars, not one" % len(status))
    else:
        expect_action(status[0], "the status line")
    for acc in descendants(main):
        if safely(lambda a=acc: a.name) == "Exit, status, Help, Menu":
            fault("%s still lists the bottom bar's fields as its name" % label(acc))


def check_side_menu(program):
    menu = open_side_menu(program)
    if menu is None:
        return
    expect_role(menu, {pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_WINDOW}, "the side menu '%s'" % menu.name)
    for name, opens_menu in MENU_ITEMS:
        item = find(menu, name)
        if item is None:
            fault("the side menu has no item '%s'" % name)
            continue
        expect_role(item, {pyatspi.ROLE_MENU_ITEM}, "the side menu's '%s'" % name)
        expect_action(item, "the side menu's '%s'" % name, SUBMENU_ACTIONS if opens_menu else PRESS_ACTIONS)
        tells = (has_state(item, pyatspi.STATE_HAS_POPUP) or has_state(item, pyatspi.STATE_EXPANDABLE)
                 or "showmenu" in [a.lower() for a in action_names(item)])
        if opens_menu and not tells:
            fault("the side menu's '%s' does not tell that it opens a menu (no state has-popup or "
                  "expandable, no ShowMenu action)" % name)
        if tells and not opens_menu:
            fault("the side menu's '%s' tells that it opens a menu, which it does not" % name)
    close_with_escape(menu, "the side menu")


def check_tree_picker(program):
    main = program.main
    combo = next((a for a in descendants(main) if a.getRole() == pyatspi.ROLE_COMBO_BOX), None)
    if combo is not None and combo.name != "Length":
        say("the category box shows '%s'; choosing Length, the first category" % combo.name)
        safely(lambda: combo.querySelection().selectChild(0))
        if not wait_for(lambda: combo.name == "Length"):
            fault("Length could not be chosen in the category box")
    button = find(main, FROM_TREE)
    if button is None:
        fault("no control named '%s' to open the tree picker" % FROM_TREE)
        return
    before = program.showing()
    press(button, "'%s'" % FROM_TREE)

    def tree_in(window):
        return next((a for a in descendants(window)
                     if a.getRole() in (pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE)), None)
    picker = program.new_window(before, tree_in)
    if picker is None:
        fault("pressing '%s' showed no window holding a tree" % FROM_TREE)
        return
    expect_role(picker, {pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG}, "the tree picker '%s'" % picker.name)
    tree = tree_in(picker)
    for header in (c for c in children(tree) if c.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER):
        if header.name.strip().isdigit():
            fault("the tree's column header is named '%s', a number that says nothing" % header.name)
    groups = {c.name: c for c in children(tree) if c.name in GROUPS}
    missing = [g for g in GROUPS if g not in groups]
    if missing:
        fault("the tree of Length has no group rows %s (its rows: %s)"
              % (missing, [c.name for c in children(tree)][:10]))
    # The groups are opened as a user does, with the keyboard (a tree row has no action that opens
    # it): the first, the last, and the one above the last, which are all three.
    key("Home", "Right", "End", "Right", "Up", "Right")
    if not wait_for(lambda: all(has_state(g, pyatspi.STATE_EXPANDED) for g in groups.values())):
        fault("the group rows %s do not report EXPANDED once opened with the keyboard"
              % [g.name for g in groups.values() if not has_state(g, pyatspi.STATE_EXPANDED)])
    units = {c.name: safely(lambda c=c: c.description, "")
             for c in children(tree)
             if c.getRole() != pyatspi.ROLE_TABLE_COLUMN_HEADER and c.name not in GROUPS}
    if not units:
        fault("the tree of Length shows no unit rows once its groups are opened")
    elif not any(d in UNIT_KINDS for d in units.values()):
        fault("no unit row of Length is described as %s (metre: '%s', inch: '%s')"
              % (" or ".join("'%s'" % k for k in UNIT_KINDS), units.get("metre"), units.get("inch")))
    else:
        for unit, kind in KNOWN_UNITS:
            if units.get(unit) != kind:
                fault("the unit row '%s' is described as '%s', expected '%s'" % (unit, units.get(unit), kind))
    # A screen reader follows the keyboard through the focus events, which name the row by its
    # number in the tree: Home and Down to the first two rows.
    rows = [c for c in children(tree) if c.getRole() != pyatspi.ROLE_TABLE_COLUMN_HEADER]
    if len(rows) >= 2:
        del focus_events[:]
        key("Home", "Down")
        pump_events()
        first, second = rows[0].name, rows[1].name
        if not focus_events or focus_events[-1] != second or first not in focus_events:
            fault("Home and Down in the tree should tell the rows '%s' and '%s' focused, in that order; "
                  "the focus events named %s" % (first, second, focus_events))
    close_with_escape(picker, "the tree picker")


def check_exit_question(program):
    exit_key = find(program.main, "Exit")
    if exit_key is None:
        fault("no control named 'Exit'")
        return
    before = program.showing()
    press(exit_key, "'Exit'")
    box = program.new_window(before, lambda w: find(w, "No") is not None)
    if box is None:
        fault("pressing 'Exit' showed no window holding a 'No'")
        return
    expect_role(box, MESSAGE_BOX, "the question after Exit '%s'" % box.name)
    for name in ("Yes", "No"):
        if find(box, name, BUTTON) is None:
            fault("the question after Exit has no push button '%s'" % name)
    no = find(box, "No")
    press(no, "the question's 'No'")
    if not wait_for(lambda: not is_showing(box)):
        fault("the question after Exit stayed open after No")
    time.sleep(0.5)
    if not program.running():
        fault("the program ended after No to the question after Exit")
    elif not is_showing(program.main):
        fault("the main window is gone after No to the question after Exit")


def check_options(program):
    menu = open_side_menu(program)
    if menu is None:
        return
    item = find(menu, "Options")
    if item is None:
        fault("the side menu has no item 'Options'")
        return
    before = program.showing()
    press(item, "the side menu's 'Options'")
    dialog = program.new_window(before, lambda w: w.name == "Options" and find(w, "OK") is not None)
    if dialog is None:
        fault("choosing Options showed no window named 'Options' holding an 'OK'")
        return
    expect_role(dialog, {pyatspi.ROLE_DIALOG}, "the Options window")
    # Each option button is named by its choice alone, labelled by nothing (a reader takes a label
    # for the group) and stands in a panel (before Qt 6.8) or form named for its group, which a
    # reader says on entering it.
    for group, choices in OPTION_GROUPS:
        for choice in choices:
            button = find(dialog, choice, {pyatspi.ROLE_RADIO_BUTTON})
            if button is None:
                fault("the Options dialog has no option button '%s'" % choice)
                continue
            labels = [t.name for t in relation_targets(button, pyatspi.RELATION_LABELLED_BY)]
            if labels:
                fault("the option button '%s' is labelled by %s" % (choice, labels))
            parent = safely(lambda: button.parent)
            if (parent is None or safely(parent.getRole) not in (pyatspi.ROLE_PANEL, pyatspi.ROLE_FORM)
                    or parent.name != group):
                fault("the option button '%s' stands in %s, not in a panel or form '%s'"
                      % (choice, label(parent) if parent is not None else "nothing", group))
    ok = find(dialog, "OK")
    expect_role(ok, BUTTON, "the Options dialog's 'OK'")
    before = program.showing()
    press(ok, "the Options dialog's 'OK'")
    box = program.new_window(before, lambda w: find(w, "OK", BUTTON) is not None)
    if box is None:
        fault("OK in the Options dialog showed no message box with a push button 'OK'")
    else:
        expect_role(box, MESSAGE_BOX, "the message after Options' OK '%s'" % box.name)
        press(find(box, "OK", BUTTON), "the message's 'OK'")
        if not wait_for(lambda: not is_showing(box)):
            fault("the message after Options' OK stayed open after its OK")
    if not wait_for(lambda: not is_showing(dialog)):
        fault("the Options dialog is still showing after OK and the message")
    if is_showing(menu):
        close_with_escape(menu, "the side menu after Options")


def check_advanced_style(program):
    menu = open_side_menu(program)
    if menu is None:
        return
    style = find(menu, "Style")
    if style is None:
        fault("the side menu has no item 'Style'")
        return
    # The mouse out of the way first: a move over a menu takes its active item away (Qt 6.4 does
    # so even for a move outside it).
    xdotool("mousemove", 0, 0)
    time.sleep(0.2)
    press(style, "the side menu's 'Style'", SUBMENU_ACTIONS)
    time.sleep(0.5)
    # The Style menu is Qt's own pop-up, which the tree does not list. A reader's press opens it on
    # its first item, as the keyboard does: the keyboard goes on to the second.
    key("Down", "Return")
    main = program.main
    amount = wait_for(lambda: next((a for a in descendants(main)
                                    if a.name == ADVANCED_FIELDS[0] and is_showing(a)), None))
    if is_showing(menu):
        close_with_escape(menu, "the side menu after the style was chosen")
    if amount is None:
        fault("Style, Advanced style did not show the advanced amount '%s'" % ADVANCED_FIELDS[0])
        return
    for name in EASY_FIELDS:
        acc = find(main, name)
        if acc is not None and is_showing(acc):
            fault("%s of the easy style still reports SHOWING in the advanced style" % label(acc))
    for name in ADVANCED_FIELDS:
        acc = find(main, name, TEXT)
        if acc is None or not is_showing(acc):
            fault("the advanced style shows no text field '%s'" % name)
    # Each empty place of the fraction is a push button named by its place.
    for name in UNIT_LABELS:
        place = find(main, name, BUTTON)
        if place is None or not is_showing(place):
            fault("the advanced style shows no push button named '%s'" % name)
        else:
            expect_action(place, "the place '%s'" % name)
    panel = amount.parent
    if INTERNAL_NAME.match(panel.name or ""):
        fault("the advanced panel is announced as '%s'" % panel.name)


def check_whole_tree(program):
    """Over every window, also the hidden ones: no internal object names, no clickable fillers."""
    for window in program.windows():
        where = "in the window '%s'" % window.name
        for acc in [window] + list(descendants(window)):
            name, role = safely(lambda: acc.name, ""), safely(acc.getRole)
            if role not in CONTENT_ROLES and INTERNAL_NAME.match(name):
                fault("%s %s is announced by an internal object name" % (label(acc), where))
            if role == pyatspi.ROLE_FILLER and acc.path not in flagged:
                if has_state(acc, pyatspi.STATE_FOCUSABLE) or action_names(acc):
                    fault("%s %s is a filler that takes the keyboard or has actions (%s)"
                          % (label(acc), where, ", ".join(action_names(acc)) or "focusable"))
                elif name in CLICKABLE_PICTURES:
                    fault("%s %s takes mouse clicks but is a filler" % (label(acc), where))


def dump(program):
    print("The program's accessibility tree (role 'name' [states] {actions} <relations>):")
    marks = {pyatspi.STATE_SHOWING: "showing", pyatspi.STATE_FOCUSABLE: "focusable",
             pyatspi.STATE_HAS_POPUP: "has-popup", pyatspi.STATE_EXPANDABLE: "expandable"}

    def line(acc, depth):
        states = [text for state, text in marks.items() if has_state(acc, state)]
        relations = safely(lambda: ["%s %s" % (pyatspi.relationToString(r.getRelationType()),
                                               [r.getTarget(i).name for i in range(r.getNTargets())])
                                    for r in acc.getRelationSet()], [])
        description = safely(lambda: acc.description, "")
        print("%s%s '%s'%s [%s]%s%s" % (
            "  " * depth, role_name(acc), safely(lambda: acc.name, "?"),
            " desc='%s'" % description if description else "", ", ".join(states),
            " {%s}" % ", ".join(action_names(acc)) if action_names(acc) else "",
            " <%s>" % "; ".join(relations) if relations else ""))

    def walk(acc, depth):
        line(acc, depth)
        kids = children(acc)
        # The entries of lists and trees are the database's: a few tell enough.
        shown = 8 if safely(acc.getRole) in (pyatspi.ROLE_LIST, pyatspi.ROLE_TREE) else len(kids)
        for child in kids[:shown]:
            walk(child, depth + 1)
        if len(kids) > shown:
            print("%s... %d more" % ("  " * (depth + 1), len(kids) - shown))

    for window in program.windows():
        walk(window, 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--pid", type=int, required=True)
    pid = parser.parse_args().pid
    # The same limit also while the program is young (AT-SPI allows it more by default).
    Atspi.set_timeout(ANSWER_MS, ANSWER_MS)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    program = Program(pid)
    steps = [("the easy style", check_easy_style), ("the side menu", check_side_menu),
             ("the tree picker", check_tree_picker), ("the question after Exit", check_exit_question),
             ("the Options dialog", check_options), ("the advanced style", check_advanced_style),
             ("the whole tree", check_whole_tree)]
    for title, step in steps:
        print("-- %s" % title, flush=True)
        try:
            step(program)
        except Exception as error:  # a step that breaks off is a fault; the next one still runs
            fault("the check of %s broke off: %s: %s" % (title, type(error).__name__, error))
        # Whatever a step left open is closed before the next.
        for _ in range(3):
            left = [w for w in program.showing().values() if w.path != program.main.path]
            if not left:
                break
            say("closing what is left open: %s" % ", ".join(label(w) for w in left))
            key("Escape")
        else:
            fault("after %s, %s stayed open" % (title, ", ".join(label(w) for w in left)))
    if not program.running():
        fault("the program is no longer running")
    if faults:
        dump(program)
        print("%d fault(s) in the accessibility tree" % len(faults))
        return 1
    print("the accessibility tree holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
