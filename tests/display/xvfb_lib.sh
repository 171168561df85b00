# Shared by the scripts that run the real program under an X server of their own (sourced).

# Ends the script with a message; a script may define its own (to keep a screenshot, say).
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A temporary folder $work, and a clean-up at the script's end: the program ($app), the X server
# ($xvfb) and the Wayland compositor ($weston) started here are ended and the folder is removed.
begin_work() {
    work=$(mktemp -d)
    xvfb=
    weston=
    app=
    trap end_work EXIT
}
end_work() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    [ -n "$weston" ] && kill "$weston" 2>/dev/null || true
    rm -rf "$work"
}

# Starts Xvfb on a display it picks itself (no race with other servers), exports DISPLAY and
# sets xvfb to its process id. Fails unless the server answers: on a busy machine it may take
# several seconds to start.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 400); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || return 1
    export DISPLAY=:$(cat "$work/display")
    for _ in $(seq 200); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

# Starts a headless Wayland compositor (weston) on a socket of its own in XDG_RUNTIME_DIR, exports
# WAYLAND_DISPLAY and sets weston to its process id; its output goes to $work/weston.log.
start_weston() {
    chmod 700 "$XDG_RUNTIME_DIR"
    weston --backend=headless-backend.so --socket=vyx-wayland --idle-time=0 --no-config \
        >"$work/weston.log" 2>&1 &
    weston=$!
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/vyx-wayland" ] && break; sleep 0.05; done
    [ -S "$XDG_RUNTIME_DIR/vyx-wayland" ] || return 1
    export WAYLAND_DISPLAY=vyx-wayland XDG_SESSION_TYPE=wayland
}

# A fresh program folder: the executable and the two data files from a built one.
# Usage: fresh_program_folder <built folder> <new folder>
fresh_program_folder() {
    mkdir -p "$2"
    cp "$1/vyx-unit-converter" "$1/file1.dat" "$1/file2.dat" "$2/"
}

# A fresh program folder whose Qt finds no Wayland platform plugin, as where qt6-wayland is not
# installed: a qt.conf beside the program points Qt at a plugin folder of its own, which links every
# installed plugin but Wayland's.
# Usage: fresh_program_folder_without_wayland <built folder> <new folder>
fresh_program_folder_without_wayland() {
    fresh_program_folder "$1" "$2"
    local plugins f
    plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS) || return 1
    mkdir -p "$2/plugins/platforms"
    for f in "$plugins"/*; do
        case $(basename "$f") in platforms | wayland-*) ;; *) ln -s "$f" "$2/plugins/" ;; esac
    done
    for f in "$plugins"/platforms/*; do
        case $(basename "$f") in libqwayland-*) ;; *) ln -s "$f" "$2/plugins/platforms/" ;; esac
    done
    printf '[Paths]\nPlugins=plugins\n' >"$2/qt.conf"
}

# A home whose configuration says the program has started before (no welcome window), and a
# locale with a decimal point.
fresh_home() {
    mkdir -p "$work/home/.config/vyx-unit-converter"
    touch "$work/home/.config/vyx-unit-converter/started"
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/home
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    unset QT_QPA_PLATFORM
}

# Prints the id of the main window once it is shown; fails after 20 seconds.
main_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "^Vyx Unit Converter 4.25$" | head -1
}

# A click at a point of a window, in pixels from its top left corner.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.2
}

# Ends the program as a user does: the bottom bar's Exit field, then Yes (the default button) to
# the question. Fails unless the process ends with status 0.
# Usage: exit_program <window id> <process id>
exit_program() {
    click_in "$1" 30 194
    sleep 0.5
    xdotool key Return
    for _ in $(seq 50); do kill -0 "$2" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$2" 2>/dev/null; then return 1; fi
    wait "$2"
}

# Converts 1500 metres into kilometres in the easy style as a user does (the category chosen from
# the box's drop-down list, the amount and the two unit names typed) and prints the result, read
# back through the clipboard (Ctrl+C in the result field).
# Usage: convert_1500_metres <window id>
convert_1500_metres() {
    # Positions in pixels inside the window (the layout is in twips, 15 to a pixel).
    click_in "$1" 250 14       # the category box drops its list down
    xdotool key Home Return    # Length, the first category
    sleep 0.3
    click_in "$1" 106 74       # the amount
    xdotool type --delay 40 "1500"
    click_in "$1" 312 74       # the unit to convert from
    xdotool type --delay 40 "metre"
    click_in "$1" 312 146      # the unit to convert to
    xdotool type --delay 40 "kilometre"
    xdotool key Return
    sleep 0.5
    click_in "$1" 106 146      # the result
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}
