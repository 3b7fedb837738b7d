#!/usr/bin/env bash
# run-at-dpi.sh EXE DPI SCREEN FILTER: the named tests of EXE in a Wine prefix of their own
# whose system DPI is DPI (144 for 150 %), made from WINEPREFIX's the first time, on a virtual
# display of SCREEN pixels (1600x1000). The prefix has its own server, started and ended here.
set -euo pipefail
exe=$1 dpi=$2 screen=$3 filter=$4
if [ -z "${OSTREL_DPI_DISPLAY:-}" ]; then
    exec env OSTREL_DPI_DISPLAY=1 xvfb-run -a -s "-screen 0 ${screen}x24" bash "$0" "$@"
fi
base=${WINEPREFIX:?the tests run in a Wine prefix}
export WINEPREFIX="$base-dpi$dpi"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    cp -a "$base/." "$WINEPREFIX/"
fi
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    </dev/null >/dev/null 2>&1
wineserver -w
# Started apart from the test, as run-wine-tests.sh does, and ended with it.
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot </dev/null >/dev/null 2>&1
wine "$exe" --gtest_filter="$filter"
