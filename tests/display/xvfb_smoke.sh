#!/usr/bin/env bash
# The real executable under a real X server, used as a person would: a fresh program folder with
# the shipped database, an amount and two unit names typed with xdotool, the result read back
# through the clipboard (Ctrl+C in the result field), a screenshot, then Exit; the process must
# end cleanly and leave nothing behind but what the program may write. The category is chosen
# through the box's drop-down list first, whose window the program must still close cleanly.
# Before Exit, the tree picker is opened from both down-arrow buttons and closed by Escape, by a
# pick with Enter and by a double click, each time giving both buttons back; and the side menu and
# its Style menu are opened and closed.
# Usage: xvfb_smoke.sh <folder holding vyx-unit-converter, file1.dat, file2.dat> <artefact folder>
set -euo pipefail
. "$(dirname "$0")/xvfb_lib.sh"
bin=$1
artefacts=$2
mkdir -p "$artefacts"
begin_work
fail() {
    echo "FAIL: $*" >&2
    [ -n "$xvfb" ] && import -window root "$artefacts/smoke-failure.png" 2>/dev/null || true
    exit 1
}

fresh_program_folder "$bin" "$work/program"
fresh_home
start_xvfb || fail "Xvfb did not start"

"$work/program/vyx-unit-converter" >"$work/app.log" 2>&1 &
app=$!
wid=$(main_window) || fail "the main window did not appear"

result=$(convert_1500_metres "$wid")
# A text field's text, read through the clipboard (Ctrl+C).
field_text() { # <x> <y> in the window
    click_in "$wid" "$1" "$2"
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}
import -window root "$artefacts/smoke-easy-style.png" || true
[ "$result" = "1.5" ] || fail "the result field read '$result', expected 1.5"

# The pop-ups have no caption of their own to be found by: one is told from the program's other
# windows by its size. Prints the id of the one shown with the given size, or fails.
shown_popup() { # <width>x<height>
    local id
    for id in $(xdotool search --onlyvisible --classname "^vyx-unit-converter$" 2>/dev/null); do
        xdotool getwindowgeometry "$id" | grep -q "Geometry: $1\$" && echo "$id" && return 0
    done
    return 1
}
# Waits up to two seconds for a pop-up to be shown (wait_popup) or gone (wait_no_popup).
wait_popup() {
    for _ in $(seq 20); do shown_popup "$1" && return 0; sleep 0.1; done
    return 1
}
wait_no_popup() {
    for _ in $(seq 20); do shown_popup "$1" >/dev/null || return 0; sleep 0.1; done
    return 1
}
# The colour of a pixel of the main window, in pixels from its top left corner.
pixel() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    import -window root -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'
}
tree=214x185 # the tree picker, 3210 x 2775 twips
menu=85x144  # the side menu, 1275 x 2160 twips

# Each down-arrow button stands at the height of the unit field it fills. A pixel of its white
# arrow tells whether it is enabled: a greyed button draws the arrow faded.
declare -A row=([3]=74 [4]=146) enabled
for button in 3 4; do enabled[$button]=$(pixel 422 "${row[$button]}"); done
open_tree() { # <button>
    click_in "$wid" 422 "${row[$1]}"
    wait_popup $tree >/dev/null || fail "button $1 did not open the tree picker"
    [ "$(pixel 422 "${row[$1]}")" != "${enabled[$1]}" ] || fail "button $1 is not greyed while the picker is open"
}
closed_tree() { # <button> <the gesture that closed the picker>
    wait_no_popup $tree || fail "the tree picker of button $1 stayed open after $2"
    sleep 0.2
    for b in 3 4; do
        [ "$(pixel 422 "${row[$b]}")" = "${enabled[$b]}" ] ||
            fail "button $b stayed greyed after $2 closed the tree picker of button $1"
    done
}
for button in 3 4; do
    open_tree $button
    xdotool key Escape
    closed_tree $button Escape
    # The keyboard: the first group closed whatever it was before, opened, its first unit picked.
    open_tree $button
    xdotool key Home Left Right Down Return
    closed_tree $button "a pick with Enter"
    picked=$(field_text 312 "${row[$button]}")
    [ "$picked" = "metre" ] || fail "Enter picked '$picked' for button $button, expected metre"
    # The mouse: a double click on the second unit of the group the keyboard left open.
    open_tree $button
    xdotool mousemove --window "$(shown_popup $tree)" 100 46 click --repeat 2 --delay 80 1
    closed_tree $button "a double click"
    picked=$(field_text 312 "${row[$button]}")
    [ "$picked" = "kilometre" ] || fail "a double click picked '$picked' for button $button, expected kilometre"
done
result=$(field_text 106 146)
[ "$result" = "1500" ] || fail "1500 kilometre in kilometre read '$result'"

# The side menu from the bottom bar's Menu field, its Style menu, and Escape for each.
click_in "$wid" 450 194
side=$(wait_popup $menu) || fail "the Menu field did not open the side menu"
xdotool mousemove --window "$side" 40 60 click 1 # Style
sleep 0.5
import -window root "$artefacts/smoke-style-menu.png" || true
others=$(xdotool search --onlyvisible --classname "^vyx-unit-converter$" | grep -cvx -e "$wid" -e "$side" || true)
[ "$others" -ge 1 ] || fail "Style did not pop up its menu"
xdotool key Escape
sleep 0.3
shown_popup $menu >/dev/null || fail "closing the Style menu closed the side menu"
xdotool key Escape
wait_no_popup $menu || fail "Escape did not close the side menu"

# Exit from the bottom bar, and Yes to the question.
exit_program "$wid" "$app" || fail "the program did not end, or not cleanly, after Exit"
app=

# It writes nothing but its settings file (not touched here) and the first-start mark.
left=$(cd "$work/program" && ls -A | sort | tr '\n' ' ')
[ "$left" = "file1.dat file2.dat vyx-unit-converter " ] || fail "the program folder holds: $left"
echo "smoke test passed: 1500 metre is $result kilometre"
