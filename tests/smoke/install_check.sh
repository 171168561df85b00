#!/usr/bin/env bash
# `cmake --install` as a user or a packager runs it: a complete program folder under the prefix,
# a launcher on the search path, a desktop entry and an icon where desktops look for them, and
# nothing else. The installation is then moved, and the launcher, started through a link from
# another folder, must still open the program with its database under a real X server.
# Usage: install_check.sh <build folder> <source folder>
set -euo pipefail
. "$(dirname "$0")/xvfb_lib.sh"
build=$1
source=$2
begin_work
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/staged" >/dev/null
cd "$work/staged"
folder=$(dirname "$(find . -path '*/vyx-unit-converter/vyx-unit-converter' -type f)")
[ -n "$folder" ] || fail "no program folder was installed"
found=$(find . -type f | sort | tr '\n' ' ')
expected=$(printf '%s\n' ./bin/vyx-unit-converter "$folder/file1.dat" "$folder/file2.dat" \
    "$folder/vyx-unit-converter" ./share/applications/vyx-unit-converter.desktop \
    ./share/icons/hicolor/scalable/apps/vyx-unit-converter.svg | sort | tr '\n' ' ')
[ "$found" = "$expected" ] || fail "installed: $found; expected: $expected"
[ -x bin/vyx-unit-converter ] && [ -x "$folder/vyx-unit-converter" ] || fail "a program is not executable"
for data in file1.dat file2.dat; do
    cmp -s "$folder/$data" "$source/resources/data/$data" || fail "$data differs from the shipped one"
done
entry=share/applications/vyx-unit-converter.desktop
grep -qx 'Exec=vyx-unit-converter' "$entry" || fail "the desktop entry does not start the launcher"
grep -qx 'Icon=vyx-unit-converter' "$entry" || fail "the desktop entry does not name the icon"
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] || fail "desktop entry: $report"
python3 -c 'import sys, xml.etree.ElementTree as t; t.parse(sys.argv[1])' \
    share/icons/hicolor/scalable/apps/vyx-unit-converter.svg || fail "the icon is not well-formed SVG"

# Moved elsewhere and started through a link from an unrelated folder.
mv "$work/staged" "$work/moved"
mkdir -p "$work/elsewhere"
ln -s "$work/moved/bin/vyx-unit-converter" "$work/elsewhere/vuc"
fresh_home
start_xvfb || fail "Xvfb did not start"
cd "$work/elsewhere"
./vuc >"$work/app.log" 2>&1 &
app=$!
# A database that did not load would show its report box before the main window.
wid=$(main_window) || fail "the launcher did not open the main window: $(cat "$work/app.log")"
if xdotool search --onlyvisible --name "^Vyx Unit Converter$" >/dev/null; then
    fail "the program reported an error at start"
fi
exit_program "$wid" "$app" || fail "the program did not end, or not cleanly, after Exit"
app=
echo "install check passed: $folder"
