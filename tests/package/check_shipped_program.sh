#!/usr/bin/env bash
# Runs the program as it ships (installed, unzipped or from the Debian
# package) in every mode a user has, with nothing of the build folder on
# its search path:
#
#   check_shipped_program.sh WORK_DIR PROGRAM
#   check_shipped_program.sh WORK_DIR --wine PREFIX PROGRAM.exe
#
# --version; --report of the start-up estimate (the report, byte for byte,
# as tests/package/start-up.report.txt has it); --report --pdf (the sheet
# read back with pdftotext has the report's lines); a usage error; and the
# window coming up: on Linux on the offscreen platform, running for 5 s;
# under Wine (the running session of PREFIX, tests/windows/wine-session) on
# its display, with its caption, then closed. Needs pdftotext
# (poppler-utils), and under Wine xwininfo (x11-utils).
set -euo pipefail

usage() {
    sed -n '6,7p' "$0" >&2
    exit 2
}
[ $# -ge 2 ] || usage
work=$(realpath -m "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
wine=''
if [ "$1" = --wine ]; then
    [ $# -eq 3 ] || usage
    wine=$(realpath "$2")
    shift 2
fi
[ $# -eq 1 ] || usage
program=$1
mkdir -p "$work"
rm -f "$work"/shipped.*

fail() {
    echo "check_shipped_program: FAIL: $program: $*" >&2
    exit 1
}
step() {
    echo "check_shipped_program: $*"
}
# The program's view of a file of ours.
file_arg() {
    if [ -n "$wine" ]; then echo "Z:$1"; else echo "$1"; fi
}
# run OUT ERR ARGUMENTS...: the program's status; a program that hangs ends
# as a timeout (124). Only the system's own folders are searched (Linux), or
# the program's own and Windows' (Wine: a session has nothing else).
run() {
    local out=$1 err=$2
    shift 2
    local status=0
    if [ -n "$wine" ]; then
        timeout 120 "$here/../windows/wine-session" run "$wine" "$program" "$@" >"$out" 2>"$err" || status=$?
    else
        timeout 120 env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH \
            PATH=/usr/bin:/bin "$program" "$@" >"$out" 2>"$err" || status=$?
    fi
    return $status
}

estimate=$here/../windows/estimates/start-up.tessarin
expected=$here/start-up.report.txt

step "--version"
run "$work/shipped.version" "$work/shipped.version.err" --version ||
    fail "--version ended with status $?: $(cat "$work/shipped.version.err")"
version=$(tr -d '\r' <"$work/shipped.version")
[[ $version =~ ^[0-9]+(\.[0-9]+){1,3}$ ]] || fail "--version printed '$version'"

step "--report"
run "$work/shipped.report" "$work/shipped.report.err" --report "$(file_arg "$estimate")" ||
    fail "--report ended with status $?: $(cat "$work/shipped.report.err")"
# The Windows program writes the lines as they are, "\n" and UTF-8.
cmp -s "$work/shipped.report" "$expected" ||
    fail "the report differs from $expected: $(diff "$expected" "$work/shipped.report" | head -n 5 | tr '\n' ' ')"

step "--report --pdf"
pdf=$work/shipped.sheet.pdf
run "$work/shipped.pdf.out" "$work/shipped.pdf.err" --report "$(file_arg "$estimate")" --pdf "$(file_arg "$pdf")" ||
    fail "--report --pdf ended with status $?: $(cat "$work/shipped.pdf.err")"
[ -s "$pdf" ] || fail "--pdf wrote no sheet"
pdftotext -raw -enc UTF-8 "$pdf" "$work/shipped.sheet.txt" || fail "the sheet does not read back"
missing=$(grep -v '^$' "$expected" | grep -vxFf "$work/shipped.sheet.txt" || true)
[ -z "$missing" ] || fail "the sheet lacks the report's lines: $(echo "$missing" | head -n 3 | tr '\n' ' ')"

step "a usage error"
status=0
run "$work/shipped.usage" "$work/shipped.usage.err" --no-such-option || status=$?
[ $status -eq 1 ] || fail "an unknown option ended with status $status, not 1"
grep -q 'no-such-option' "$work/shipped.usage.err" || fail "an unknown option was not named: $(cat "$work/shipped.usage.err")"

step "the window"
if [ -z "$wine" ]; then
    # timeout stops it after 5 s (status 124) if it is still running.
    status=0
    timeout 5 env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH PATH=/usr/bin:/bin \
        QT_QPA_PLATFORM=offscreen "$program" >"$work/shipped.window" 2>&1 || status=$?
    [ $status -eq 124 ] || fail "the window ended with status $status within 5 s: $(cat "$work/shipped.window")"
else
    title="Tessarin. Версия $version"
    (. "$wine.env" && export LC_ALL=C.UTF-8 && "$here/../windows/wine-session" run "$wine" "$program") \
        >"$work/shipped.window" 2>&1 &
    pid=$!
    shown() { (. "$wine.env" && LC_ALL=C.UTF-8 xwininfo -root -tree) | grep -qF "\"$title\":"; }
    deadline=$((SECONDS + 60))
    until shown; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its window '$title' came up"
        [ $SECONDS -lt $deadline ] || fail "waited 60 s for the window '$title'"
        sleep 0.5
    done
    name=${program##*[\\/]}
    "$here/../windows/wine-session" run "$wine" taskkill /im "$name" >/dev/null || fail "taskkill found no $name"
    wait "$pid" || true
fi
step "passed: $program"
