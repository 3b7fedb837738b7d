#!/usr/bin/env bash
# Runs the Windows build's tests under Wine, in a Wine prefix of the build's own, on a virtual
# display when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."

export WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all
# No Mono or Gecko prompts while the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1
# A wineserver started by a test would keep CTest's output pipe open after the test ends.
wineserver -p
trap 'wineserver -k || true' EXIT

if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset windows
else
    ctest --preset windows
fi
