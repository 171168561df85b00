#!/usr/bin/env python3
"""What Orca speaks while the real program is driven by keys, step by step.

orca_speech.sh starts this once Orca runs (on a private session bus carrying the accessibility
bus, under an X server of its own with openbox). This starts the program itself, as a user does,
presses keys into the focused window with xdotool and, after each step, waits for the expected
speech in Orca's debug log, reading only what was spoken since the step began: each utterance is
a log entry "SPEECH OUTPUT: '...'". A step waits until everything it expects has been spoken, or
until its time-out, and then until Orca has gone quiet (its log stops growing), so that an
utterance that comes late is not taken for the next step's. Expectations are case-insensitive
substrings (or words, where a longer word holds the shorter one: "metre" in "kilometre"); a
step may also forbid words and require a word to be spoken exactly once (a doubled name is a
fault). Every step's speech is printed, so the output is a transcript of what a user hears;
each step that does not hold is printed as a fault with its keys, what it expected and all that
Orca spoke, and the run goes on. Steps marked "report" only tell what Orca says: they are no
checks. The status is 1 when a check failed.

Usage: orca_speech.py --log <Orca's debug log> --wait-ready <seconds> --orca-pid <id>  (waits for Orca)
       orca_speech.py --log <Orca's debug log> --program <program folder> --work <folder>
       orca_speech.py ... --program <folder> --work <folder> --before-reader | --after-reader
The environment's VYX_ORCA_PATIENCE (a factor, 1 by default) stretches every time-out, for slow
builds (the sanitizers).
"""

import argparse
import os
import re
import subprocess
import sys
import time

PATIENCE = float(os.environ.get("VYX_ORCA_PATIENCE", "1") or 1)
SPEECH_S = 3.0 * PATIENCE  # how long expected speech may take after a step's keys
QUIET_S = 0.35 * PATIENCE  # Orca is quiet once its log has not grown for this long
SETTLE_MAX_S = 4.0 * PATIENCE  # the longest wait for quiet
WINDOW_S = 30.0 * PATIENCE  # how long the program's window may take to show
EXIT_S = 15.0 * PATIENCE  # how long the program may take to end after Yes

MAIN_TITLE = "^Vyx Unit Converter [0-9.]+$"
CLASS = "^vyx-unit-converter$"

# A log entry begins with its time; the lines of a text that runs over several lines follow,
# indented by 18 spaces.
ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d{6} - ", re.M)
CONTINUATION = "\n" + " " * 18
# The spoken text, then (for another voice than the default, in Orca 43) its name, then the voice's
# settings: a flat dictionary in Orca 43, one that holds another (the voice's family) in Orca 48.
SPEECH = "SPEECH OUTPUT: '"
VOICE_NAME = re.compile(r"(?: voice=\w+)?\s*$")


def spoken_text(entry):
    """The text of a speech entry (without its time), or None for any other entry."""
    if not entry.startswith(SPEECH):
        return None
    rest = entry.rstrip()
    if not rest.endswith("}"):
        return None
    depth = 0
    for i in range(len(rest) - 1, -1, -1):
        depth += {"}": 1, "{": -1}.get(rest[i], 0)
        if depth == 0:
            break
    rest = VOICE_NAME.sub("", rest[:i])
    if not rest.endswith("'") or len(rest) < len(SPEECH) + 1:
        return None
    return rest[len(SPEECH):-1]


class OrcaLog:
    """Orca's debug log, read from a mark on: the utterances and whether Orca is busy."""

    def __init__(self, path):
        self.path = path

    def mark(self):
        try:
            return os.path.getsize(self.path)
        except OSError:
            return 0

    def utterances(self, start=0):
        try:
            with open(self.path, "rb") as log:
                log.seek(start)
                text = log.read().decode("utf-8", "replace")
        except OSError:
            return []
        # Only whole lines: an entry still being written is taken at the next reading.
        text = text[:text.rfind("\n") + 1]
        starts = [m.start() for m in ENTRY.finditer(text)] + [len(text)]
        spoken = []
        for begin, end in zip(starts, starts[1:]):
            entry = text[begin:end]
            found = spoken_text(entry[ENTRY.match(entry).end():].rstrip("\n"))
            if found is not None:
                spoken.append(found.replace(CONTINUATION, "\n"))
        return spoken

    def settle(self):
        """Waits until the log has not grown for QUIET_S (at most SETTLE_MAX_S)."""
        end = time.monotonic() + SETTLE_MAX_S
        size, since = self.mark(), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.05)
            now = self.mark()
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= QUIET_S:
                return


# ---- what is expected ------------------------------------------------------------------------

class Words:
    """A pattern matched case-insensitively; plain text as a substring, Words(...) as whole words."""

    def __init__(self, text, whole=True):
        self.text = text
        body = re.escape(text)
        self.regex = re.compile(r"(?<!\w)%s(?!\w)" % body if whole else body, re.I)

    def count(self, spoken):
        return sum(len(self.regex.findall(u)) for u in spoken)

    def __str__(self):
        return "'%s'" % self.text


def pattern(p):
    return p if isinstance(p, Words) else Words(p, whole=False)


def heard(p, spoken):
    """Whether p was spoken: in one utterance, or across two that Orca split it into."""
    p = pattern(p)
    return p.count(spoken) > 0 or bool(p.regex.search(" ".join(spoken)))


# ---- acting ----------------------------------------------------------------------------------

def xdotool(*args, timeout=15):
    return subprocess.run(["xdotool", *map(str, args)], check=False, timeout=timeout,
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout


def press(action):
    """An action: a key ("Tab", "shift+Tab", "ctrl+a"), ("type", text) or a function to call."""
    if callable(action):
        action()
    elif isinstance(action, tuple) and action[0] == "type":
        xdotool("type", "--delay", 60, action[1])
    else:
        xdotool("key", "--delay", 60, action)


def describe(actions):
    return " ".join("type '%s'" % a[1] if isinstance(a, tuple) else
                    "(%s)" % a.__doc__ if callable(a) else a for a in actions) or "(none)"


class Driver:
    def __init__(self, log):
        self.log = log
        self.faults = []
        self.count = 0

    def step(self, title, actions=None, expect=(), forbid=(), once=(), report=False, timeout=None,
             any_speech=False):
        """Presses the actions and checks the speech that follows; with any_speech the wait ends
        at the first utterance, expected or not. Returns what was spoken."""
        self.count += 1
        actions = ([] if actions is None else [actions] if isinstance(actions, (str, tuple)) or callable(actions)
                   else list(actions))
        begun = time.monotonic()
        mark = self.log.mark()
        for action in actions:
            press(action)
        wanted = list(expect) + list(once)
        end = time.monotonic() + (timeout if timeout is not None else SPEECH_S)
        spoken = self.log.utterances(mark)
        while (any(not heard(p, spoken) for p in wanted) and not (any_speech and spoken)
               and time.monotonic() < end):
            time.sleep(0.05)
            spoken = self.log.utterances(mark)
        self.log.settle()
        spoken = self.log.utterances(mark)
        problems = ["expected %s, not spoken" % pattern(p) for p in wanted if not heard(p, spoken)]
        problems += ["%s was spoken, which must not be" % pattern(p) for p in forbid if heard(p, spoken)]
        for p in once:
            n = pattern(p).count(spoken)
            if n > 1:
                problems.append("%s was spoken %d times, expected once" % (pattern(p), n))
        print("-- %d. %s [keys: %s]%s (%.1f s)" % (self.count, title, describe(actions),
                                                   " (report only)" if report else "",
                                                   time.monotonic() - begun), flush=True)
        for u in spoken:
            print("     SPEECH: '%s'" % u.replace("\n", "\\n"), flush=True)
        if not spoken:
            print("     (nothing spoken)", flush=True)
        if problems:
            if report:
                for p in problems:
                    print("     note: %s" % p, flush=True)
            else:
                self.fault(title, actions, problems, spoken)
        return spoken

    def fault(self, title, actions, problems, spoken):
        lines = ["FAULT in step %d, %s" % (self.count, title),
                 "  keys: %s" % describe(actions)]
        lines += ["  %s" % p for p in problems]
        lines.append("  Orca spoke since the step began:")
        lines += ["    '%s'" % u.replace("\n", "\\n") for u in spoken] or ["    (nothing)"]
        print("\n".join(lines), flush=True)
        self.faults.append("step %d, %s: %s" % (self.count, title, "; ".join(problems)))

    def seek(self, title, key, target, most, report=False):
        """Presses key, one press at a time, until Orca speaks target (at most `most` presses)."""
        for n in range(1, most + 1):
            spoken = self.step("%s (%s %d)" % (title, key, n), key, expect=[target], report=True,
                               any_speech=True)
            if heard(target, spoken):
                return True
        problem = "%s was not spoken after %d presses of %s" % (pattern(target), most, key)
        if report:
            print("     note: %s" % problem, flush=True)
        else:
            self.fault(title, [key] * most, [problem], [])
        return False


# ---- the program -----------------------------------------------------------------------------

class Program:
    def __init__(self, folder, work):
        self.folder = folder
        self.work = work
        self.process = None

    def start(self):
        """the program is started"""
        # The pointer away from the window: hovering changes the status line's text.
        xdotool("mousemove", 0, 0)
        with open(os.path.join(self.work, "app.log"), "ab") as out:
            self.process = subprocess.Popen([os.path.join(self.folder, "vyx-unit-converter")],
                                            cwd=self.work, stdout=out, stderr=subprocess.STDOUT)
        with open(os.path.join(self.work, "app.pid"), "w") as pid:
            pid.write("%d\n" % self.process.pid)

    def window(self, title=MAIN_TITLE):
        out = xdotool("search", "--sync", "--onlyvisible", "--name", title, timeout=WINDOW_S)
        return out.split()[0] if out.split() else None

    def popups(self, main):
        """The program's shown windows other than its main window."""
        ids = xdotool("search", "--onlyvisible", "--classname", CLASS).split()
        return [i for i in ids if i != main]

    def running(self):
        return self.process is not None and self.process.poll() is None

    def announces(self):
        """Whether the program's Qt sends announcements (6.8 and later): the version of the Qt
        Core library that it loads."""
        out = subprocess.run(["ldd", os.path.join(self.folder, "vyx-unit-converter")],
                             capture_output=True, text=True).stdout
        found = re.search(r"libQt6Core\.so\.6 => (\S+)", out)
        version = re.search(r"\.so\.(\d+)\.(\d+)", os.path.realpath(found.group(1))) if found else None
        return bool(version) and (int(version.group(1)), int(version.group(2))) >= (6, 8)

    def wait_end(self, seconds):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            return None

    def stop(self):
        if self.running():
            self.process.terminate()
            if self.wait_end(5) is None:
                self.process.kill()
                self.process.wait()


def close_popups(d, program, main, after):
    """Escape until only the main window shows (three at most), as a user gets back."""
    for _ in range(3):
        if not program.popups(main):
            return
        d.step("Escape to close what is left open after %s" % after, "Escape", report=True)
    if program.popups(main):
        d.fault("closing what is left open after %s" % after, ["Escape"] * 3,
                ["a window other than the main window stays open"], [])


# ---- the scenarios ---------------------------------------------------------------------------

AMOUNT = "Type the amount"
FROM_UNIT = "unit you want to convert from"
TO_UNIT = "unit you want to convert to"
FROM_TREE = "Choose the unit to convert from"
OLD_BAR_NAME = "Exit, status, Help, Menu"
OLD_INFO_NAME = "You can get info about the unit if this button is visible"
# Orca 43 calls a push button "push button", Orca 48 "button".
BUTTON = Words("button")
VALID_UNIT = "You must enter a valid unit in this field"


def easy_style(d, program):
    """a. The conversion in the easy style; b. an unknown unit; c. the status line; g. the
    bottom bar."""
    spoken = d.step("the program starts: Orca presents its window and the focused field",
                    program.start, expect=["Vyx Unit Converter"], timeout=WINDOW_S)
    if not heard(AMOUNT, spoken):
        print("     note: the amount field does not have the keyboard at start; Tab to it", flush=True)
        d.seek("Tab to the amount field", "Tab", AMOUNT, 6)
    d.step("type the amount", ("type", "1500"))
    d.step("Tab to the unit to convert from", "Tab", expect=[FROM_UNIT])
    d.step("type the unit to convert from", ("type", "metre"))
    d.seek("Tab to the unit to convert to", "Tab", TO_UNIT, 3)
    d.step("type the unit to convert to", ("type", "kilometre"))
    # Where Qt sends announcements (6.8), the result is said as it is, not as a notification.
    d.step("a. Enter converts: the result is spoken without going to it", "Return",
           expect=["Result: 1.5 kilometre"], forbid=["notification"] if program.announces() else [])

    d.step("select the unit's text", "ctrl+a")
    d.step("type an unknown unit", ("type", "zzz"))
    d.step("b. Enter with an unknown unit: the error is spoken", "Return", expect=[VALID_UNIT],
           forbid=["notification"] if program.announces() else [])

    # A field is read whole, to its last character (Qt's own line edit lost it).
    d.seek("Tab to the result: it reads its whole value", "Tab", Words("1.5"), 3)
    d.step("g. Tab into the bottom bar: Exit, and not the bar's picture", "Tab",
           expect=[Words("Exit")], forbid=[OLD_BAR_NAME])
    spoken = d.step("c. Tab to the status line: its text is spoken", "Tab", expect=["Status"])
    status = status_text(spoken)
    if heard("Status", spoken) and not status:
        d.fault("c. the status line's text", ["Tab"],
                ["only the name and role were spoken, not the status line's text"], spoken)
    d.step("Tab to Help", "Tab", expect=[Words("Help")])
    d.step("Tab to Menu", "Tab", expect=[Words("Menu")])


def status_text(spoken):
    """What the utterances about the status line say besides its name and role."""
    rest = " ".join(spoken)
    for word in ("status bar", "status", "label", "push button", "button"):
        rest = re.sub(r"(?<!\w)%s(?!\w)" % word, " ", rest, flags=re.I)
    return re.sub(r"[\W_]+", " ", rest).strip()


def tree_picker_and_encyclopedia(d, program, main):
    """g. The tree picker's i button; h. the Encyclopedia read line by line."""
    d.seek("Tab to the down-arrow button of the unit to convert from", "Tab", FROM_TREE, 10)
    d.step("Space opens the tree picker", "space", expect=["tree"])
    d.step("Home: the first row", "Home", report=True)
    d.step("Right opens the group", "Right", report=True)
    d.seek("Down to the unit metre", "Down", Words("metre"), 4)
    # Orca says a button's name just before its role; a description may follow on its own.
    d.step("g. Tab to the tree picker's i button: named for what it does", "Tab",
           expect=[BUTTON], forbid=[OLD_INFO_NAME])
    d.step("h. Enter on the i button opens the Encyclopedia", "Return", expect=["Encyclopedia"])
    d.seek("Tab to the unit's description", "Tab", "SI base unit of length", 4)
    lines = []
    for n in range(1, 9):
        spoken = d.step("h. Down reads the next line of the description (%d)" % n, "Down")
        if not spoken:
            d.fault("h. Down reads the next line (%d)" % n, ["Down"], ["Down spoke nothing"], spoken)
            break
        lines += spoken
        if heard("1983", lines):
            break
    for words in ("travelled by light", "(since 1983)"):
        if not heard(words, lines):
            d.fault("h. reading the unit metre line by line", ["Down"] * 8,
                    ["the lines read with Down do not hold '%s'" % words], lines)
    d.step("Escape closes the Encyclopedia", "Escape", report=True)
    close_popups(d, program, main, "the Encyclopedia")


def side_menu_item(d, item, most=5):
    d.step("F10 opens the side menu on its first item", "F10", expect=["Calculator"])
    return d.seek("Down to %s" % item, "Down", Words(item), most)


def advanced_style(d, program, main):
    """f. The Style submenu; d. the advanced style's places, filled from the list picker."""
    side_menu_item(d, "Style")
    d.step("f. Enter on Style opens its menu with the first item active and spoken", "Return",
           expect=["Easy style"])
    d.seek("Down to Advanced style", "Down", "Advanced style", 3)
    spoken = d.step("Enter chooses the advanced style", "Return", report=True)
    if not heard("Enter your input here", spoken):
        d.seek("Tab to the advanced amount", "Tab", "Enter your input here", 6)
    d.step("type the amount", ("type", "100"))

    places = [("upper row", "first factor"), ("upper row", "second factor"),
              ("lower row", "first factor"), ("lower row", "second factor")]
    for side in ("from", "to"):
        for row, factor in places:
            d.step("d. Tab to the empty place: unit converted %s, %s, %s" % (side, row, factor), "Tab",
                   expect=[row, factor, BUTTON])
        if side == "from":
            d.step("Tab to the advanced result", "Tab", expect=["The result is displayed here"])
    # Back to the first place: seven places and the result.
    for n in range(8):
        d.step("Shift+Tab back to the first place (%d)" % (n + 1), "shift+Tab", report=True)

    # kilometre over hour on the left, metre over second on the right: 100 km/h = 27.78 m/s.
    pick_unit(d, program, main, "upper row, first factor, from", None, "kilometre", "100")
    d.step("Tab", "Tab", report=True)
    d.step("Tab to the lower row's first factor", "Tab", report=True)
    pick_unit(d, program, main, "lower row, first factor, from", "time", "hour", "100")
    for n in range(3):
        d.step("Tab (%d)" % (n + 1), "Tab", report=True)
    pick_unit(d, program, main, "upper row, first factor, to", None, "metre", "100000")
    d.step("Tab", "Tab", report=True)
    d.step("Tab to the lower row's first factor", "Tab", report=True)
    pick_unit(d, program, main, "lower row, first factor, to", None, "second", "27.78")
    close_popups(d, program, main, "the advanced style")


def pick_unit(d, program, main, place, category, unit, result):
    """Space on a place opens the list picker; the unit is picked with the arrows and Enter, and
    Escape goes back to the place. An input place's picker starts in its category box (the
    category is typed there, then Tab goes to the list); a result place's starts in the list,
    whose category is its partner's, on its first unit."""
    d.step("d. Space on the place (%s) opens the list picker, without the last pick's words again" % place,
           "space", expect=["list"], forbid=["picked"])
    if place.endswith("from"):
        if category:
            d.step("type the category %s into the category box" % category, ("type", category),
                   expect=[category])
        d.step("Tab to the list of units", "Tab", expect=[Words("Unit")])
        d.seek("Down to %s" % unit, "Down", Words(unit), 12)
    else:
        d.step("Down", "Down", report=True)
        d.seek("Up to %s" % unit, "Up", Words(unit), 4)
    spoken = d.step("d. Enter picks %s: the result %s is spoken" % (unit, result), "Return",
                    expect=[Words(result)])
    # The picker stays open for another pick; should it close itself, the place has the keyboard
    # back already.
    if program.popups(main):
        spoken += d.step("Escape closes the picker", "Escape", report=True)
    if not heard(Words(unit), spoken):
        d.fault("d. back on the place: it speaks the unit's full name, %s" % unit, ["Return", "Escape"],
                ["expected %s, not spoken" % Words(unit)], spoken)


def options(d, program, main):
    """e. The Options dialog: the groups' names once on entering them, each radio's name once."""
    side_menu_item(d, "Options")
    d.step("e. Enter opens Options: the Result format group and its Normal, each once", "Return",
           expect=["Options"], once=["Result format", Words("Normal")])
    d.step("e. Down to Scientific, spoken once, without the group's name again", "Down",
           once=[Words("Scientific")], forbid=["Result format"])
    d.step("e. Tab to the decimals", "Tab", expect=["Decimals"])
    d.step("select the decimals", "ctrl+a")
    d.step("type 3 decimals", ("type", "3"))
    d.step("e. Tab into the Start in... group: its name and Easy style, each once", "Tab",
           once=["Start in", Words("Easy style")])
    d.step("Tab to OK", "Tab", expect=[Words("OK")])
    d.step("Enter on OK: the message is spoken", "Return", expect=["If you have made any changes"])
    d.step("Enter closes the message", "Return", report=True)
    close_popups(d, program, main, "Options")


def reported_windows(d, program, main):
    """Help, About and Download (with f. the Internet submenu): what Orca says, not checked,
    besides the Internet menu's first item."""
    d.step("Help: F1", "F1", expect=["Help"], report=True)
    d.step("Enter closes Help's message", "Return", report=True)
    close_popups(d, program, main, "Help")
    d.seek("Tab to Exit", "Tab", Words("Exit"), 16, report=True)
    d.step("Tab to the status line", "Tab", expect=["Status"], report=True)
    d.step("About: Enter on the status line", "Return", expect=["About"], report=True)
    d.step("Tab in About", "Tab", report=True)
    d.step("Escape closes About", "Escape", report=True)
    close_popups(d, program, main, "About")
    side_menu_item(d, "Internet")
    d.step("f. Enter on Internet opens its menu with the first item active and spoken", "Return",
           expect=["Homepage"])
    d.seek("Down to Download", "Down", "Download", 5)
    d.step("Download: Enter", "Return", expect=["Download"], report=True)
    for n in range(3):
        d.step("Tab in the download window (%d)" % (n + 1), "Tab", report=True)
    d.step("Escape closes the download window", "Escape", report=True)
    close_popups(d, program, main, "the download window")


def exit_question(d, program):
    """i. Exit's question is spoken, and Yes ends the program cleanly."""
    if not d.seek("Tab to Exit", "Tab", Words("Exit"), 16):
        return
    d.step("i. Enter on Exit: the question is spoken", "Return", expect=["Do you really want to quit"])
    d.step("Enter answers Yes", "Return", report=True)
    status = program.wait_end(EXIT_S)
    if status is None:
        d.fault("i. the program ends after Yes", ["Return"], ["the program is still running"], [])
    elif status != 0:
        d.fault("i. the program ends after Yes", ["Return"], ["the program ended with status %d" % status], [])


def welcome_window(d, program, work):
    """The welcome window of a first start: what Orca says (not checked)."""
    config = os.environ.get("XDG_CONFIG_HOME") or os.path.join(os.environ["HOME"], ".config")
    mark = os.path.join(config, "vyx-unit-converter", "started")
    if os.path.exists(mark):
        os.remove(mark)
    d.step("a first start: the welcome window", program.start, expect=["Welcome"], report=True,
           timeout=WINDOW_S)
    for n in range(2):
        d.step("Tab in the welcome window (%d)" % (n + 1), "Tab", report=True)
    d.step("Escape closes the welcome window", "Escape", report=True)
    main = program.window()
    if main is None:
        d.fault("the welcome window's close", ["Escape"], ["no main window after the welcome window"], [])
        return
    d.seek("Tab to Exit", "Tab", Words("Exit"), 16, report=True)
    d.step("Enter on Exit", "Return", report=True)
    d.step("Enter answers Yes", "Return", report=True)
    if program.wait_end(EXIT_S) is None:
        print("     note: the program did not end after Exit and Yes; ended from outside", flush=True)
        program.stop()


def alive(pid):
    """Whether the process runs (an ended child that is not reaped yet is a zombie, Z)."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


READY = re.compile(r"Starting (ATSPI registry|Atspi main event loop)")


def wait_ready(log, seconds, pid):
    """Orca is ready once it has said so and listens to the accessibility registry; status 1 when
    it has not in time, or has ended."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if pid and not alive(pid):
            return 1
        try:
            with open(log.path, errors="replace") as f:
                text = f.read()
        except OSError:
            text = ""
        # Orca 43 says "Starting ATSPI registry", Orca 48 "Starting Atspi main event loop".
        if "Screen reader on." in " ".join(log.utterances()) and READY.search(text):
            return 0
        time.sleep(0.2)
    return 1


def start_before_reader(program):
    """Starts the program while no reader runs and leaves it running, its window shown."""
    program.start()
    return 0 if program.window() else 1


def heard_after_start(log, program):
    """j. The reader started after the program hears it: Qt 6.8 follows the accessibility bus's
    word that a reader now runs. Qt 6.4 asks once, at start: there it is only reported."""
    d = Driver(log)
    print("==== a reader started after the program", flush=True)
    late = program.announces()
    if not late:
        print("     note: Qt before 6.8 does not follow a reader started later (a known limit)",
              flush=True)
    # A user starts to work a moment after the reader has said it is on.
    time.sleep(2 * PATIENCE)
    d.step("j. Tab in the program started before the reader", "Tab",
           expect=["Describe the category"], report=not late)
    d.step("j. Tab again", "Tab", expect=["Type the amount"], report=not late)
    if d.faults:
        print("\n%d fault(s) in what Orca speaks:" % len(d.faults))
        for text in d.faults:
            print("  " + text)
        return 1
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--log", required=True)
    parser.add_argument("--wait-ready", type=float)
    parser.add_argument("--orca-pid", type=int)
    parser.add_argument("--program")
    parser.add_argument("--work")
    parser.add_argument("--before-reader", action="store_true",
                        help="only start the program, and leave it running")
    parser.add_argument("--after-reader", action="store_true",
                        help="check that the program started before the reader is heard")
    args = parser.parse_args()
    log = OrcaLog(args.log)
    if args.wait_ready:
        return wait_ready(log, args.wait_ready * PATIENCE, args.orca_pid)
    if args.before_reader:
        return start_before_reader(Program(args.program, args.work))
    if args.after_reader:
        return heard_after_start(log, Program(args.program, args.work))

    d = Driver(log)
    program = Program(args.program, args.work)
    begun = time.monotonic()
    main_id = None
    try:
        def easy():
            nonlocal main_id
            easy_style(d, program)
            main_id = program.window()
        scenarios = [("the easy style", easy),
                     ("the tree picker and the Encyclopedia",
                      lambda: tree_picker_and_encyclopedia(d, program, main_id)),
                     ("the advanced style", lambda: advanced_style(d, program, main_id)),
                     ("the Options dialog", lambda: options(d, program, main_id)),
                     ("Help, About and Download", lambda: reported_windows(d, program, main_id)),
                     ("the question after Exit", lambda: exit_question(d, program)),
                     ("the welcome window", lambda: welcome_window(d, program, args.work))]
        for title, scenario in scenarios:
            print("==== %s" % title, flush=True)
            if (title not in ("the easy style", "the welcome window")
                    and (not program.running() or main_id is None)):
                d.fault(title, [], ["the program is no longer running, or showed no main window"], [])
                break
            try:
                scenario()
            except Exception as error:  # a scenario that breaks off is a fault; the next still runs
                d.fault(title, [], ["the scenario broke off: %s: %s" % (type(error).__name__, error)], [])
            if title not in ("the question after Exit", "the welcome window") and program.running():
                close_popups(d, program, main_id, title)
    finally:
        program.stop()
    print("%d steps in %.0f s" % (d.count, time.monotonic() - begun), flush=True)
    if d.faults:
        print("\n%d fault(s) in what Orca speaks:" % len(d.faults))
        for text in d.faults:
            print("  " + text)
        return 1
    print("Orca speaks what each step expects")
    return 0


if __name__ == "__main__":
    sys.exit(main())
