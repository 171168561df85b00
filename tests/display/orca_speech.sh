#!/usr/bin/env bash
# The real program heard through the real screen reader: Orca listens to it while it is driven by
# keys, and the checks compare what Orca speaks with what a user must hear. The steps and their
# expected speech are in orca_speech.py; this sets the stage for them: an X server of its own
# (Xvfb) with a small window manager (openbox) so that a shown window gets the keyboard, a private
# session bus (dbus-run-session) carrying the accessibility bus, speech-dispatcher with espeak-ng
# speaking into libao's null output, then Orca with its debug log, and only then the program,
# started as a user starts it: with no accessibility variable, so that it turns its accessibility
# on because the bus says a screen reader runs. A fresh program folder and home; everything
# started here is ended at the end, also on failure.
# Usage: orca_speech.sh <folder holding vyx-unit-converter, file1.dat, file2.dat> [<artefact folder>]
# With an artefact folder, Orca's whole debug log is kept there after a failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xvfb_lib.sh"

# Outside the private bus: the folders, the home and the X server, then this script again on the
# bus. The bus daemon and what it starts keep the home and the runtime folder set here.
if [ -z "${VYX_ORCA_WORK:-}" ]; then
    bin=$(cd "$1" && pwd)
    artefacts=${2:-}
    begin_work
    # A stop from outside (ctest's time-out, Ctrl+C) also tears everything down.
    trap 'exit 143' TERM INT HUP
    fresh_program_folder "$bin" "$work/program"
    fresh_home
    chmod 700 "$XDG_RUNTIME_DIR"
    start_xvfb || fail "Xvfb did not start"
    status=0
    # What the bus daemons print goes to bus.log; the script's own output stays where it was.
    VYX_ORCA_WORK=$work dbus-run-session -- bash "$0" "$@" 3>&1 4>&2 >"$work/bus.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        if [ ! -e "$work/checks-started" ]; then
            echo "-- the session bus said:" >&2
            grep -v "Failed to set fd limit" "$work/bus.log" >&2 || true
        fi
        if [ -n "$artefacts" ] && [ -s "$work/orca.log" ]; then
            mkdir -p "$artefacts"
            cp "$work/orca.log" "$artefacts/orca-debug.log"
            echo "Orca's whole debug log: $artefacts/orca-debug.log" >&2
        fi
    fi
    exit "$status"
fi

# On the private bus. Every process started here is ended by end_stage, in the reverse order.
exec 1>&3 2>&4 3>&- 4>&-
work=$VYX_ORCA_WORK
app=
orca=
speechd=
openbox=
# Ends a process started here: TERM, again after two seconds (a second one ends Orca at once
# when its goodbye hangs), then KILL.
end_process() { # <process id>
    [ -n "$1" ] || return 0
    if kill "$1" 2>/dev/null; then
        for n in $(seq 50); do
            kill -0 "$1" 2>/dev/null || break
            [ "$n" -eq 20 ] && kill "$1" 2>/dev/null
            sleep 0.1
        done
        kill -9 "$1" 2>/dev/null || true
    fi
    # Also reaps a child that ended by itself, without the shell's report of its signal.
    wait "$1" 2>/dev/null || true
}
end_stage() {
    # The driver ends the program it started; should the driver itself have been stopped, its
    # process id is in app.pid.
    [ -s "$work/app.pid" ] && app=$(cat "$work/app.pid")
    end_process "$app"
    end_process "$orca"
    end_process "$speechd"
    end_process "$openbox"
}
trap end_stage EXIT
trap 'exit 143' TERM INT HUP
fail() {
    echo "FAIL: $*" >&2
    # Qt's complaint that a key waited for the screen reader's answer too long is no fault: the
    # key is delivered all the same.
    if [ -s "$work/app.log" ]; then
        echo "-- the program said (less $(grep -c keyEventError "$work/app.log") lines of Qt's" \
            "QSpiApplication::keyEventError):" >&2
        grep -v keyEventError "$work/app.log" | tail -n 30 >&2 || true
    fi
    if [ -s "$work/orca-stderr.log" ]; then
        echo "-- Orca said:" >&2
        tail -n 30 "$work/orca-stderr.log" >&2
    fi
    exit 1
}
# Ends with what speech-dispatcher logged.
speech_fail() {
    echo "-- speech-dispatcher said:" >&2
    grep -v "LINE here" "$work/speechd.log" | tail -n 30 >&2 || true
    fail "$@"
}

# The driver needs a Python with pyatspi (Debian's python3-pyatspi), as Orca itself does.
python=
for candidate in $(type -ap python3); do
    if "$candidate" -c "import pyatspi" 2>/dev/null; then python=$candidate && break; fi
done
[ -n "$python" ] || fail "no python3 on the PATH has pyatspi (scripts/install-deps installs python3-pyatspi)"
for tool in orca speech-dispatcher openbox xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps installs it)"
done

# Asking for the accessibility bus's address starts it (org.a11y.Bus, at-spi-bus-launcher); its
# registry is started on it by activation when Orca connects.
address=$(timeout 30 dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>&1) || fail "the accessibility bus did not start: $address"
case "$address" in
*"$work"*) ;;
*) fail "the accessibility bus is not in the temporary folder: $address" ;;
esac

# The window manager: a shown window gets the keyboard, as on a desktop. Now and then openbox
# cannot open a display that every other client opens (about one start in fifteen, here): it
# ends at once, and another start works.
wm_running() {
    case "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" in *"window id"*) return 0 ;; esac
    return 1
}
for _ in 1 2 3; do
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox=$!
    for _ in $(seq 100); do
        wm_running && break
        kill -0 "$openbox" 2>/dev/null || break
        sleep 0.1
    done
    wm_running && break
    end_process "$openbox"
    openbox=
done
wm_running || fail "openbox did not start: $(cat "$work/openbox.log")"

# Speech: speech-dispatcher of its own on a socket in the temporary folder, with espeak-ng as its
# only module and libao's null driver as the sound card. Its configuration is the user's own
# (the fresh home's), which also forbids the client library to start another one by itself.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/speechd"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "libao"
DisableAutoSpawn
LogLevel 2
EOF
echo "default_driver=null" >"$HOME/.libao"
export SPEECHD_ADDRESS="unix_socket:$work/speechd/speechd.sock"
speech-dispatcher --run-single --timeout 0 --socket-path "$work/speechd/speechd.sock" \
    --log-dir "$work/speechd" >"$work/speechd.log" 2>&1 &
speechd=$!
for _ in $(seq 100); do [ -S "$work/speechd/speechd.sock" ] && break; sleep 0.1; done
[ -S "$work/speechd/speechd.sock" ] || speech_fail "speech-dispatcher did not open its socket"
timeout 20 spd-say --wait "ready" >/dev/null 2>&1 || speech_fail "speech-dispatcher does not speak"

# Orca: preferences of the test's own (the defaults of a first start, which shows no dialog), no
# key echo (the test listens to the program, not to its own keys), no braille display and no
# sounds. Its debug log holds each utterance as a line with "SPEECH OUTPUT"; the customizations
# file in the preferences makes the log flushed at each line, so the driver reads an utterance
# as soon as it is spoken (Orca leaves the log block-buffered otherwise).
# Orca refuses to start while any other Orca of this user runs anywhere on the machine (it asks
# "pgrep -x orca"); this one has a display and a bus of its own, so a pgrep that finds none is put
# in front of the real one on its PATH.
mkdir -p "$work/orca-prefs" "$work/orca-bin"
cat >"$work/orca-prefs/orca-customizations.py" <<'EOF'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
EOF
printf '#!/bin/sh\nexit 1\n' >"$work/orca-bin/pgrep"
chmod +x "$work/orca-bin/pgrep"
# Orca is ready once it has said so ("Screen reader on.") and listens to the registry; one that
# ended before (it could not open the display, as openbox above) is started once more.
start_orca() {
    for attempt in 1 2; do
        PATH="$work/orca-bin:$PATH" orca --user-prefs "$work/orca-prefs" --debug-file "$work/orca.log" \
            --disable key-echo,braille,sound >>"$work/orca-stderr.log" 2>&1 &
        orca=$!
        "$python" "$here/orca_speech.py" --log "$work/orca.log" --wait-ready 60 --orca-pid "$orca" && return 0
        end_process "$orca"
        orca=
    done
    fail "Orca did not start (no 'Screen reader on.' in its debug log)"
}
start_orca

# The driver starts the program as a user starts it (and again later, for a first start), with
# none of Qt's accessibility variables, and drives it.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
touch "$work/checks-started"
status=0
"$python" "$here/orca_speech.py" --log "$work/orca.log" --program "$work/program" --work "$work" ||
    status=$?
[ "$status" -eq 0 ] || fail "Orca did not speak what the steps expect (above)"
kill -0 "$orca" 2>/dev/null || fail "Orca ended during the checks"

# A reader started after the program: the program runs first, with no reader (the bus says so, as
# Orca may leave its word behind), then Orca starts.
end_process "$orca"
orca=
for property in ScreenReaderEnabled IsEnabled; do
    timeout 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status "string:$property" \
        variant:boolean:false >/dev/null || fail "the accessibility bus did not take $property=false"
done
"$python" "$here/orca_speech.py" --log "$work/orca.log" --program "$work/program" --work "$work" \
    --before-reader || fail "the program started before the reader showed no window"
app=$(cat "$work/app.pid")
sleep 1
start_orca
"$python" "$here/orca_speech.py" --log "$work/orca.log" --program "$work/program" --work "$work" \
    --after-reader || fail "Orca started after the program did not hear it (above)"
echo "speech test passed"
