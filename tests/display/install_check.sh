#!/usr/bin/env bash
# `cmake --install` as a user or a packager runs it: a complete program folder under the prefix,
# a launcher on the search path, a desktop entry with its icons, the software-centre metadata, the
# manual page and the copyright notice where desktops and tools look for them, and nothing else. The installation is then moved, and the launcher, started through a link from
# another folder, must still open the program with its database under a real X server.
# Usage: install_check.sh <build folder> <source folder>
set -euo pipefail
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/installed_lib.sh"
build=$1
source=$2
begin_work

cmake --install "$build" --prefix "$work/staged" >/dev/null
cd "$work/staged"
folder=$(dirname "$(find . -path '*/vyx-unit-converter/vyx-unit-converter' -type f)")
[ -n "$folder" ] || fail "no program folder was installed"
found=$(find . -type f | sort)
expected=$(expected_files . "${folder#./}")
[ "$found" = "$expected" ] || fail "installed:"$'\n'"$found"$'\n'"expected:"$'\n'"$expected"
[ -x bin/vyx-unit-converter ] && [ -x "$folder/vyx-unit-converter" ] || fail "a program is not executable"
for data in file1.dat file2.dat; do
    cmp -s "$folder/$data" "$source/resources/data/$data" || fail "$data differs from the shipped one"
done
problem=$(check_desktop_files .) || fail "$problem"

# Moved elsewhere and started through a link from an unrelated folder.
mv "$work/staged" "$work/moved"
mkdir -p "$work/elsewhere"
ln -s "$work/moved/bin/vyx-unit-converter" "$work/elsewhere/vuc"
fresh_home
start_xvfb || fail "Xvfb did not start"
cd "$work/elsewhere"
version=$(env -u DISPLAY ./vuc --version) || fail "the launcher's --version failed"
[[ "$version" =~ ^vyx-unit-converter\ [0-9.]+$ ]] || fail "the launcher's --version said: $version"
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
