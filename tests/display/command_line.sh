#!/usr/bin/env bash
# --help and --version answer on standard output and end with status 0, with no display at all
# and without opening a window; Qt's own options beside them change nothing.
# Usage: command_line.sh <program folder> <version>
set -u
program="$1/vyx-unit-converter"
version=$2
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# Runs the program with no display and nothing else in its environment.
run() {
    out=$(env -i PATH=/usr/bin:/bin timeout 20 "$program" "$@" 2>"$err")
    status=$?
}
err=$(mktemp)
trap 'rm -f "$err"' EXIT

for option in --help -h; do
    run "$option"
    [ "$status" -eq 0 ] || fail "$option ended with status $status"
    [ ! -s "$err" ] || fail "$option wrote to standard error: $(cat "$err")"
    grep -q '^Usage: vyx-unit-converter \[options\]$' <<<"$out" || fail "$option gave no usage line: $out"
    for documented in --help --version; do
        grep -q -- "$documented" <<<"$out" || fail "$option does not mention $documented: $out"
    done
done
for option in --version -v "-platform offscreen --version"; do
    # shellcheck disable=SC2086 # the options are words
    run $option
    [ "$status" -eq 0 ] || fail "$option ended with status $status"
    [ ! -s "$err" ] || fail "$option wrote to standard error: $(cat "$err")"
    [ "$out" = "vyx-unit-converter $version" ] || fail "$option said: $out"
done
# Any other argument is ignored as before: without a display the program still says so.
run --no-such-option
[ "$status" -eq 1 ] && grep -q "no display" "$err" || fail "an unknown option: status $status, $(cat "$err")"
[ "$failed" -eq 0 ] && echo "command line check passed"
exit $failed
