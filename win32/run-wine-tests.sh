#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, on a virtual display when there is no display, in the
# Wine prefix WINEPREFIX names (by default one of the build's own, made here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."

# The whole run shares one display: Wine's desktop process, started with the prefix, draws on
# the display it found then.
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

export WINEPREFIX="${WINEPREFIX:-$PWD/build-windows/wine}" WINEDEBUG=-all
# No Mono or Gecko prompts while the prefix is made; no menu entries on this machine for the
# installer's shortcut.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$WINEPREFIX"

# A server left by an earlier run would keep that run's display and refuse `wineserver -p`.
wineserver -k 2>/dev/null || true
wineserver -w
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine prefix $WINEPREFIX"
    wineboot --init
    # wineboot returns while the prefix's services are still writing it.
    wineserver -w
fi
# The server and the session's helper processes (services, the desktop) are started here, apart
# from CTest: started by the first test, they would hold its output pipe open until they end,
# and CTest would wait for them until the test's timeout.
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot </dev/null >/dev/null 2>&1

ctest --preset windows "$@"
