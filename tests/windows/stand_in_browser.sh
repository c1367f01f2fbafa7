#!/bin/sh
# A stand-in for the web browser of the Windows tests under Wine: Wine's
# winebrowser runs it with the address to open as its last argument, and it
# appends each argument it gets, one a line, to the file that
# TESSARIN_URL_LOG names. No browser starts.
#
# The prefix routes its browser here with:
#   wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d /path/to/stand_in_browser.sh /f
#
# It fails, writing nothing, when TESSARIN_URL_LOG names no file, when it
# gets no argument, or when an argument holds a line break and so could not
# be told from two addresses.
set -eu

log=${TESSARIN_URL_LOG:-}
if [ -z "$log" ]; then
    echo "stand_in_browser: TESSARIN_URL_LOG names no file" >&2
    exit 2
fi
if [ $# -eq 0 ]; then
    echo "stand_in_browser: no address given" >&2
    exit 2
fi
newline='
'
for url in "$@"; do
    case "$url" in
    *"$newline"*)
        echo "stand_in_browser: an address holds a line break" >&2
        exit 2
        ;;
    esac
done
printf '%s\n' "$@" >>"$log"
