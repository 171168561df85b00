#!/usr/bin/env bash
# The Debian package as `cpack -G DEB` builds it from the package preset's build tree (optimised,
# hardened, built for installation): its name, its control fields (Depends read from the
# executable), exactly the files of an installation under /usr, no error and no hardening note
# from lintian; then unpacked into a scratch root and started from there under a real X server,
# where one conversion is typed. As root, where the package is not installed already, it is also
# installed, started by root and by a new user who each save their Options, and removed: nothing
# of it may be left under /usr, and each user's settings are in their own folder.
# Usage: package_check.sh <source folder> <version>
set -euo pipefail
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/installed_lib.sh"
source=$1
version=$2
begin_work

(cd "$source" && cmake --preset package >/dev/null && cmake --build --preset package) >"$work/build.log" 2>&1 ||
    fail "the package preset did not build: $(tail -20 "$work/build.log")"
build=$source/build/package

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(cat "$work/cpack.log")"
deb=$work/out/vyx-unit-converter_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$work/out")"

echo "== Control"
dpkg-deb --field "$deb" | tee "$work/control"
field() { sed -n "s/^$1: //p" "$work/control"; }
[ "$(field Package)" = vyx-unit-converter ] || fail "the package is called $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the package's version is $(field Version)"
depends=$(field Depends | tr ',' '\n' | awk '{ print $1 }')
# Each library the program links is named by the package that holds it on this release
# (libqt6core6 on Debian 12, libqt6core6t64 on Debian 13), as dpkg-shlibdeps names it.
for soname in libc.so.6 libstdc++.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6; do
    path=$(ldconfig -p | awk -v s="$soname" '$1 == s && /x86-64|64bit/ { print $NF; exit }')
    [ -n "$path" ] || path=$(ldconfig -p | awk -v s="$soname" '$1 == s { print $NF; exit }')
    [ -n "$path" ] || fail "$soname is not installed"
    owner=$(dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "$(readlink -f "$path")" 2>/dev/null ||
        dpkg-query -S "/usr$path" 2>/dev/null || true)
    owner=${owner%%:*}
    [ -n "$owner" ] || fail "no package holds $path"
    grep -qxF "$owner" <<<"$depends" || fail "Depends lacks $owner (for $soname): $(field Depends)"
done
# The platform plugins are loaded at run time, so no library names them.
grep -qxF qt6-qpa-plugins <<<"$depends" || fail "Depends lacks qt6-qpa-plugins: $(field Depends)"

echo "== Contents"
dpkg-deb --contents "$deb" | tee "$work/contents"
found=$(awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sort)
expected=$(expected_files ./usr lib/vyx-unit-converter)
[ "$found" = "$expected" ] || fail "packaged:"$'\n'"$found"$'\n'"expected:"$'\n'"$expected"
if awk '{ print $2 }' "$work/contents" | grep -qv '^root/root$'; then fail "files not owned by root"; fi

echo "== lintian"
lintian --fail-on error --display-info "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports an error"
if lintian --display-info "$deb" 2>/dev/null | grep -q 'hardening'; then
    fail "lintian finds the executable unhardened: $(lintian --display-info "$deb" 2>/dev/null | grep hardening)"
fi

echo "== Unpacked and started"
dpkg-deb -x "$deb" "$work/root"
problem=$(check_desktop_files "$work/root/usr" "$work/root") || fail "$problem"
fresh_home
start_xvfb || fail "Xvfb did not start"
"$work/root/usr/bin/vyx-unit-converter" >"$work/app.log" 2>&1 &
app=$!
wid=$(main_window) || fail "the unpacked program did not open its window: $(cat "$work/app.log")"
result=$(convert_1500_metres "$wid")
[ "$result" = "1.5" ] || fail "the result field read '$result', expected 1.5"
exit_program "$wid" "$app" || fail "the program did not end, or not cleanly, after Exit"
app=

# Options, OK and the message after it, as a user does with the keyboard and the mouse: a click on
# the title band gives the window the keyboard, F10 opens the side menu on its first item, and
# Options is the fourth.
# Usage: save_options <window id>
save_options() {
    click_in "$1" 20 15
    xdotool key F10
    sleep 0.5
    xdotool key Down Down Down Return
    local options
    options=$(timeout 10 xdotool search --sync --onlyvisible --name "^Options$" | head -1) || return 1
    click_in "$options" 123 186
    sleep 0.5
    xdotool key Return
    sleep 0.3
}

# Runs the installed program as the given user with a home of its own and saves the Options.
# Usage: run_installed <user> <home>
run_installed() {
    local user=$1 home=$2 wid
    chmod 755 "$work" # the user's home lies within it
    mkdir -p "$home/.config/vyx-unit-converter"
    touch "$home/.config/vyx-unit-converter/started"
    chown -R "$user" "$home"
    runuser -u "$user" -- env -i DISPLAY="$DISPLAY" HOME="$home" PATH=/usr/bin:/bin \
        /usr/bin/vyx-unit-converter >"$work/$user.log" 2>&1 &
    app=$!
    wid=$(main_window) || fail "the installed program did not open its window for $user: $(cat "$work/$user.log")"
    save_options "$wid" || fail "the Options dialog did not open for $user"
    exit_program "$wid" "$app" || fail "the installed program did not end cleanly for $user"
    app=
    [ -f "$home/.config/vyx-unit-converter/Qorb4.ini" ] || fail "$user's settings are not in $home/.config"
}

if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${Status}' vyx-unit-converter 2>/dev/null | grep -q "ok installed"; then
    echo "== Installed, run by root and by a user, removed"
    user=vyx-package-check
    cleanup_install() {
        dpkg -r vyx-unit-converter >/dev/null 2>&1 || true
        userdel "$user" >/dev/null 2>&1 || true
    }
    trap 'cleanup_install; end_work' EXIT
    dpkg -i "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg -i failed: $(cat "$work/dpkg.log")"
    id "$user" >/dev/null 2>&1 || useradd --no-create-home --shell /usr/sbin/nologin "$user"
    run_installed root "$work/root-home"
    run_installed "$user" "$work/user-home"
    extra=$(find /usr/lib/*/vyx-unit-converter /usr/lib/vyx-unit-converter -type f 2>/dev/null |
        grep -v '/vyx-unit-converter/\(vyx-unit-converter\|file1.dat\|file2.dat\)$' || true)
    [ -z "$extra" ] || fail "the program wrote into its installed folder: $extra"
    dpkg -r vyx-unit-converter >"$work/dpkg.log" 2>&1 || fail "dpkg -r failed: $(cat "$work/dpkg.log")"
    left=$(find /usr -name '*vyx-unit-converter*' 2>/dev/null || true)
    [ -z "$left" ] || fail "left under /usr after removal: $left"
fi
echo "package check passed: $(basename "$deb"), 1500 metre is $result kilometre"
