#!/usr/bin/env bash
# The Debian package as `cpack -G DEB` builds it from a build tree: its name, its control fields
# (Depends read from the executable), exactly the files of an installation under /usr, no error
# from lintian; then unpacked into a scratch root and started from there under a real X server,
# where one conversion is typed.
# Usage: package_check.sh <build folder> <version>
set -euo pipefail
. "$(dirname "$0")/xvfb_lib.sh"
. "$(dirname "$0")/installed_lib.sh"
build=$1
version=$2
begin_work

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
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    grep -qxF "$library" <<<"$depends" || fail "Depends lacks $library: $(field Depends)"
done

echo "== Contents"
dpkg-deb --contents "$deb" | tee "$work/contents"
found=$(awk '$1 !~ /^d/ { print $6 }' "$work/contents" | sort)
expected=$(expected_files ./usr lib/vyx-unit-converter)
[ "$found" = "$expected" ] || fail "packaged:"$'\n'"$found"$'\n'"expected:"$'\n'"$expected"
if awk '{ print $2 }' "$work/contents" | grep -qv '^root/root$'; then fail "files not owned by root"; fi

echo "== lintian"
lintian --fail-on error --display-info "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports an error"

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
echo "package check passed: $(basename "$deb"), 1500 metre is $result kilometre"
