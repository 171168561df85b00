#!/usr/bin/env bash
# The display going away under the running program: for each window a user may have open (one
# start each), the X server is ended, and the program must end as any Qt program does: Qt's one
# line, status 1, no signal, nothing from a sanitizer. Then the same on a Wayland compositor (with
# the status Qt's Wayland plugin gives), and the other ways out: SIGTERM and SIGHUP end it by the
# signal alone, and a quit while a modal window is open (asked by a probe built from the program)
# ends it with status 0. The settings file is never written by any of these ends.
# Usage: display_loss.sh <program folder> <quit probe executable>
set -euo pipefail
. "$(dirname "$0")/xvfb_lib.sh"
begin_work

fresh_home
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
# One folder for each start style, each with its settings file to compare after every end.
fresh_program_folder "$1" "$work/easy"
fresh_program_folder "$1" "$work/advanced"
printf '[main]\r\ndecimals=3\r\nresulttype=0\r\nstartadvanced=0\r\n' >"$work/easy/Qorb4.ini"
printf '[main]\r\ndecimals=3\r\nresulttype=0\r\nstartadvanced=1\r\n' >"$work/advanced/Qorb4.ini"
cp "$2" "$work/easy/"
probe=$(basename "$2")
cp "$work/easy/Qorb4.ini" "$work/easy.ini"
cp "$work/advanced/Qorb4.ini" "$work/advanced.ini"
mark=$XDG_CONFIG_HOME/vyx-unit-converter/started

# The program's windows: the main window by its title, the others by their title or, for the
# pop-ups without one, by their size.
shown_window() { # name:<title pattern> | size:<width>x<height>
    local id
    case $1 in
    name:*) xdotool search --onlyvisible --name "${1#name:}" 2>/dev/null | head -1 | grep . ;;
    size:*)
        for id in $(xdotool search --onlyvisible --classname "^vyx-unit-converter$" 2>/dev/null); do
            xdotool getwindowgeometry "$id" | grep -q "Geometry: ${1#size:}\$" && echo "$id" && return 0
        done
        return 1
        ;;
    esac
}
wait_window() {
    for _ in $(seq 100); do shown_window "$1" && return 0; sleep 0.1; done
    return 1
}

# How each window is opened from the main window, as a user does (README, "The keyboard"): a click
# on the title band gives the main window the keyboard first.
keys() {
    click_in "$wid" 20 15
    xdotool key "$@"
}
open_nothing() { :; }
open_tree_picker() { click_in "$wid" 422 74; }
open_list_picker() { click_in "$wid" 91 97; }
open_side_menu() { keys F10; }
open_options() {
    keys F10
    sleep 0.5
    xdotool key Down Down Down Return
}
open_exit_question() { click_in "$wid" 30 194; }
open_help_box() { keys F1; }
open_encyclopedia() { click_in "$wid" 351 14; }

# Each case goes on to the end, and the faults of all are told together.
faults=0
fault() {
    echo "FAULT: $*" >&2
    faults=$((faults + 1))
}

# How the program ended: its status, what Qt said, whether a sanitizer said anything, and the
# settings files untouched.
check_end() { # <case> <status> <expected status> <log> [<Qt's line>]
    local said
    said=$(grep -E "AddressSanitizer|LeakSanitizer|runtime error:" "$4" || true)
    if [ "$2" -ne "$3" ]; then
        fault "$1: status $2, expected $3; the program said: $(grep -v QStandardPaths "$4" | head -5)"
    elif [ -n "$said" ]; then
        fault "$1: a sanitizer reported: $said"
    elif [ -n "${5:-}" ] && ! grep -qxF "$5" "$4"; then
        fault "$1: Qt's line is missing; the program said: $(head -5 "$4")"
    else
        echo "ok: $1: status $2"
    fi
    cmp -s "$work/easy.ini" "$work/easy/Qorb4.ini" || fault "$1: the settings file changed"
    cmp -s "$work/advanced.ini" "$work/advanced/Qorb4.ini" || fault "$1: the settings file changed"
}

# Waits up to 20 seconds for the program to end and sets status to its status (the shell's own
# report of a signal is left out: the status tells it).
wait_end() { # <process id>
    for _ in $(seq 200); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$1" 2>/dev/null && return 1
    status=0
    { wait "$1"; } 2>/dev/null || status=$?
}

# Starts the program under an X server of its own, opens a window, then ends it in one of the ways
# out: the X server ended, a signal to the program, or a quit (the probe quits by itself).
# Usage: end_with <way> <case> <folder> <opener> <window>
end_with() {
    local way=$1 name=$2 folder=$3 opener=$4 window=$5 expected said program=vyx-unit-converter
    [ "$way" = quit ] && program=$probe
    start_xvfb || fail "Xvfb did not start"
    "$work/$folder/$program" >"$work/app.log" 2>&1 &
    app=$!
    if [ "$opener" = first_start ]; then
        # A first start: the welcome window comes before the main window.
        wait_window "$window" >/dev/null || fail "$name: no welcome window: $(cat "$work/app.log")"
    else
        wid=$(main_window) || fail "$name: the main window did not appear: $(cat "$work/app.log")"
        "$opener"
        # The probe quits as soon as its window opens, and says whether it saw it.
        if [ "$window" != - ] && [ "$way" != quit ]; then
            wait_window "$window" >/dev/null || fail "$name: $opener opened no window"
        fi
    fi
    case $way in
    display)
        kill "$xvfb"
        wait "$xvfb" 2>/dev/null || true
        xvfb=
        expected=1
        said="The X11 connection broke (error 1). Did the X11 server die?"
        ;;
    TERM) kill -TERM "$app" && expected=143 said= ;;
    HUP) kill -HUP "$app" && expected=129 said= ;;
    quit) expected=0 said= ;;
    esac
    wait_end "$app" || fail "$name: the program lives on after the $way end"
    app=
    check_end "$name, $way" "$status" "$expected" "$work/app.log" "$said"
    [ -z "$xvfb" ] || { kill "$xvfb" && wait "$xvfb" 2>/dev/null || true; }
    xvfb=
    touch "$mark"
}

# Each case: the way out, its name, the program folder, how the window opens, the window opened.
while IFS='|' read -r way name folder opener window; do
    [ "$opener" = first_start ] && rm -f "$mark"
    end_with "$way" "$name" "$folder" "$opener" "$window"
done <<'CASES'
display|the main window alone|easy|open_nothing|-
display|the tree picker|easy|open_tree_picker|size:214x185
display|the list picker|advanced|open_list_picker|size:147x171
display|the side menu|easy|open_side_menu|size:85x144
display|the Options dialog|easy|open_options|name:^Options$
display|the Exit question|easy|open_exit_question|name:^Vyx Unit Converter$
display|the welcome window|easy|first_start|name:^Information\.\.\.$
display|the Encyclopedia|easy|open_encyclopedia|name:^Encyclopedia$
display|Help's message box|easy|open_help_box|name:^Vyx Unit Converter$
TERM|the Exit question|easy|open_exit_question|name:^Vyx Unit Converter$
HUP|the Options dialog|easy|open_options|name:^Options$
quit|the Exit question|easy|open_exit_question|name:^Vyx Unit Converter$
quit|Help's message box|easy|open_help_box|name:^Vyx Unit Converter$
CASES

# The compositor going away, on a Wayland compositor and no X server: once with the main window,
# once at a first start with the welcome window. A headless compositor takes no input; libwayland's
# trace tells when the window has its title.
# Qt's Wayland plugin ends the program itself, as it ends any Qt program: with status 1 in Qt 6.4
# and 255 in Qt 6.8 (it calls _exit(-1)).
qt_version=$(qtpaths6 --query QT_VERSION 2>/dev/null || echo 6.4)
wayland_status=1
printf '%s\n%s\n' 6.8 "$qt_version" | sort -C -V && wayland_status=255
unset DISPLAY
while IFS='|' read -r name title; do
    [ "$title" = "Information..." ] && rm -f "$mark"
    start_weston || fail "weston did not start: $(cat "$work/weston.log")"
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$work/easy/vyx-unit-converter" >"$work/app.log" 2>&1 &
    app=$!
    for _ in $(seq 200); do grep -qF "set_title(\"$title\")" "$work/app.log" && break; sleep 0.1; done
    grep -qF "set_title(\"$title\")" "$work/app.log" || fail "$name: no window: $(grep -v '^\[' "$work/app.log")"
    sleep 0.3
    kill "$weston"
    wait "$weston" 2>/dev/null || true
    weston=
    wait_end "$app" || fail "$name: the program lives on without its compositor"
    app=
    grep -v '^\[' "$work/app.log" >"$work/said.log" || true
    check_end "$name" "$status" "$wayland_status" "$work/said.log" \
        "The Wayland connection broke. Did the Wayland compositor die?"
    touch "$mark"
done <<'CASES'
the main window on Wayland|Vyx Unit Converter 4.25
the welcome window on Wayland|Information...
CASES

[ "$faults" -eq 0 ] || fail "$faults of the cases above failed"
echo "display loss check passed"
