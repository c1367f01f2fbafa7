#!/usr/bin/env bash
# Runs the Windows setup program under Wine, as a user would, and checks what
# it leaves behind:
#
#   tests/package/check_windows_setup.sh SETUP_EXE WORK_DIR
#
# SETUP_EXE is named tessarin-VERSION-setup.exe, as scripts/make-windows-setup
# names it; the installed program must show that VERSION in its caption.
# WORK_DIR gets a fresh Wine session (tests/windows/wine-session: the
# prefix, its home and a private X server), stopped whatever happens. WINE
# and WINESERVER may name the Wine to use. Needs wine64, xvfb and x11-utils
# (xwininfo).
set -euo pipefail

if [ $# -ne 2 ]; then
    sed -n '2,12p' "$0" >&2
    exit 2
fi
setup=$(realpath "$1")
name=$(basename "$setup")
if ! [[ $name =~ ^tessarin-(.+)-setup\.exe$ ]]; then
    echo "check_windows_setup: $name is not named tessarin-VERSION-setup.exe" >&2
    exit 2
fi
version=${BASH_REMATCH[1]}
title="Tessarin. Версия $version"

work=$(realpath -m "$2")
session=$(dirname "$(realpath "$0")")/../windows/wine-session
prefix=$work/prefix
# xwininfo prints the Cyrillic caption only in a UTF-8 locale.
export LC_ALL=C.UTF-8

cleanup() {
    "$session" stop "$prefix" >/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
    echo "check_windows_setup: FAIL: $*" >&2
    exit 1
}
step() {
    echo "check_windows_setup: $*"
}
# wait_for SECONDS WHAT COMMAND...: until COMMAND succeeds, or fails the test.
wait_for() {
    local limit=$1 what=$2
    local deadline=$((SECONDS + limit))
    shift 2
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "waited ${limit} s for $what"
        sleep 0.5
    done
}
# A setup that waits for an answer nobody gives ends as a timeout (124).
run() {
    timeout 120 "$session" run "$prefix" "$@"
}
# expect_refusal WHAT PROGRAM ARGUMENTS...: the program must fail, not hang.
expect_refusal() {
    local what=$1 status=0
    shift
    run "$@" || status=$?
    if [ $status -eq 0 ] || [ $status -eq 124 ]; then
        fail "$what ended with status $status"
    fi
}

drive_c=$prefix/drive_c
install_dir=$drive_c/'Program Files/Tessarin'
shortcut=$drive_c/'ProgramData/Microsoft/Windows/Start Menu/Programs/Tessarin.lnk'
win_dir='C:\Program Files\Tessarin'
win_exe="$win_dir\\tessarin.exe"
uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# reg_value KEY [NAME]: the data of NAME, or of the key's default value.
reg_value() {
    local out
    if [ $# -eq 1 ]; then
        out=$(run reg query "$1" /ve 2>/dev/null) || return 1
    else
        out=$(run reg query "$1" /v "$2" 2>/dev/null) || return 1
    fi
    printf '%s\n' "$out" | tr -d '\r' | sed -n 's/^    .*    REG_[A-Z_]*    //p'
}
expect_value() {
    local actual
    actual=$(reg_value "$1" ${2:+"$2"}) || fail "no value ${2:-(default)} in $1"
    [ "$actual" = "$3" ] || fail "${2:-(default)} of $1 is '$actual', not '$3'"
}
# The uninstall entries (keys) of the 64-bit registry named Tessarin.
tessarin_entries() {
    run reg query "$uninstall_root" /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY_/ { key = $0 } /^    DisplayName    REG_SZ    Tessarin$/ { print key }'
}

# check_licenses DIR: the licence notices that README.txt lists under "What
# each file covers" (a path per line, then indented words) are DIR's files,
# no more, no fewer, and none is empty.
check_licenses() {
    local dir=$1 listed present
    [ -f "$dir/README.txt" ] || fail "no licence notices: $dir/README.txt is missing"
    listed=$( (echo README.txt; sed -n '/^What each file covers:/,$p' "$dir/README.txt" | tail -n +2 |
               grep -v '^ ' | grep .) | sort)
    present=$(cd "$dir" && find . -type f -size +0 | cut -c3- | sort)
    [ "$(printf '%s' "$listed" | grep -c .)" -ge 5 ] || fail "$dir/README.txt lists too few notices: $listed"
    [ "$listed" = "$present" ] ||
        fail "the notices in $dir are not those README.txt lists: $(diff <(echo "$listed") <(echo "$present") | grep '^[<>]' | tr '\n' ' ')"
}

# Sets entry (the uninstall key) and progid (the file type of .tessarin),
# which the checks after uninstalling look for.
check_installed() {
    local file entries
    for file in tessarin.exe tessarin.com uninstall.exe platforms/qwindows.dll; do
        [ -f "$install_dir/$file" ] || fail "$file is not in $install_dir"
    done
    check_licenses "$install_dir/licenses"
    [ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
    grep -qaF "$win_exe" "$shortcut" || fail "the Start-menu shortcut does not lead to $win_exe"

    entries=$(tessarin_entries)
    [ "$(printf '%s' "$entries" | grep -c .)" -eq 1 ] || fail "not one uninstall entry named Tessarin: '$entries'"
    entry=$entries
    expect_value "$entry" DisplayVersion "$version"
    expect_value "$entry" DisplayIcon "$win_exe"
    expect_value "$entry" InstallLocation "$win_dir"
    expect_value "$entry" UninstallString "\"$win_dir\\uninstall.exe\""
    expect_value "$entry" QuietUninstallString "\"$win_dir\\uninstall.exe\" /S"
    # Windows shows the Publisher as a name; an address goes to the Contact.
    publisher=$(reg_value "$entry" Publisher) || fail "the uninstall entry names no Publisher"
    [[ $publisher =~ ^[^\<\>@]+$ ]] || fail "the Publisher '$publisher' is not a name alone"
    contact=$(reg_value "$entry" Contact) || fail "the uninstall entry names no Contact"
    [[ $contact =~ ^[^\<\>@\ ]+@[^\<\>@\ ]+$ ]] || fail "the Contact '$contact' is not an e-mail address"

    progid=$(reg_value 'HKCR\.tessarin') || fail ".tessarin is not registered"
    [ -n "$progid" ] || fail ".tessarin names no file type"
    expect_value "HKCR\\$progid\\shell\\open\\command" "" "\"$win_exe\" \"%1\""
    # reg query prints Cyrillic as '?' outside a Russian locale; an export is UTF-16.
    run reg export "HKCR\\$progid" "$work/type.reg" /y >/dev/null || fail "cannot export HKCR\\$progid"
    iconv -f UTF-16 -t UTF-8 "$work/type.reg" | tr -d '\r' | grep -qx '@="Расчет Tessarin"' ||
        fail "the description of $progid is not 'Расчет Tessarin'"
}
window_shown() {
    xwininfo -root -tree | grep -qF "\"$title\":"
}
app_gone() {
    ! kill -0 "$app_pid" 2>/dev/null
}

step "a fresh Wine session in $work"
"$session" stop "$prefix" >/dev/null || true
rm -rf "${prefix:?}" "$prefix.session"
"$session" start "$prefix" || fail "the Wine session did not start"
# Its display and its server, for xwininfo and wineserver below.
. "$prefix.env"

step "refuses Windows 7"
run winecfg /v win7 || fail "cannot set the prefix to Windows 7"
expect_refusal "the setup on Windows 7" "$setup" /S
[ ! -e "$install_dir" ] || fail "the setup refused Windows 7 but left $install_dir"
[ -z "$(tessarin_entries)" ] || fail "the setup refused Windows 7 but wrote an uninstall entry"
run winecfg /v win10 || fail "cannot set the prefix to Windows 10"

step "installs silently"
run "$setup" /S || fail "silent install ended with status $?"
check_installed

step "the installed program works in every mode"
"$(dirname "$(realpath "$0")")/check_shipped_program.sh" "$work/installed" --wine "$prefix" "$win_exe" ||
    fail "the installed program"

step "the zip holds the same licence notices"
zip=${setup%-setup.exe}-windows-x64.zip
mkdir -p "$work/zip"
rm -rf "$work/zip/"*
(cd "$work/zip" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
check_licenses "$work/zip/tessarin-$version/licenses"
diff -r "$install_dir/licenses" "$work/zip/tessarin-$version/licenses" >/dev/null ||
    fail "the zip's licenses/ differs from the install's"

step "the unzipped program works in every mode"
"$(dirname "$(realpath "$0")")/check_shipped_program.sh" "$work/unzipped" --wine "$prefix" \
    "$work/zip/tessarin-$version/tessarin.exe" || fail "the unzipped program"

# Started directly: Wine's "start /wait" of a shortcut returns at once.
step "the installed program shows its window"
run "$win_exe" >"$work/app.log" 2>&1 &
app_pid=$!
wait_for 60 "the window '$title'" window_shown

step "neither installs nor uninstalls while the program runs"
expect_refusal "silent install over the running program" "$setup" /S
# _?= runs the uninstaller in place, so that its status is seen; it must come
# last and unquoted, hence one word per part of the path.
read -ra in_place <<<"_?=$win_dir"
expect_refusal "silent uninstall of the running program" "$win_dir\\uninstall.exe" /S "${in_place[@]}"
check_installed

step "the program closes"
run taskkill /im tessarin.exe >/dev/null || fail "taskkill found no tessarin.exe"
wait_for 30 "tessarin.exe to end" app_gone
status=0
wait "$app_pid" || status=$?
[ $status -eq 0 ] || fail "tessarin.exe ended with status $status, see $work/app.log"

step "installs over itself, in the folder it is in"
run "$setup" /S '/D=C:\Elsewhere' || fail "silent reinstall ended with status $?"
[ ! -e "$drive_c/Elsewhere" ] || fail "the reinstall went to the folder given instead of the installed one"
check_installed

step "uninstalls silently"
quiet=$(reg_value "$entry" QuietUninstallString)
[[ $quiet =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "QuietUninstallString '$quiet' is not \"PROGRAM\" ARGUMENTS"
read -ra arguments <<<"${BASH_REMATCH[2]}"
run "${BASH_REMATCH[1]}" "${arguments[@]}" || fail "the uninstaller ended with status $?"
# It has started its copy in TEMP and returned; the copy does the work.
timeout 120 "$WINESERVER" -w || fail "the uninstaller had not ended after 120 s"
[ ! -e "$install_dir" ] || fail "$install_dir is left: $(find "$install_dir" | head -n 5 | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is left"
[ -z "$(tessarin_entries)" ] || fail "an uninstall entry is left"
! run reg query "$entry" >/dev/null 2>&1 || fail "$entry is left"
[ "$(reg_value 'HKCR\.tessarin' || true)" != "$progid" ] || fail ".tessarin still names $progid"
! run reg query "HKCR\\$progid" >/dev/null 2>&1 || fail "HKCR\\$progid is left"

step "passed"
