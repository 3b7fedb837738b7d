#!/usr/bin/env bash
# The .deb on this machine: installs it with apt-get, checks the menu entry and the program on
# the PATH in both languages, removes it and checks that none of its files is left.
# Usage (as root): check-package.sh DEB VERSION
set -euo pipefail
deb=$(realpath "$1") version=$2
here=$(dirname "$0")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ "$(id -u)" -eq 0 ] || fail "run as root: the package is installed with apt-get"
if dpkg-query -W -f='${Status}' ostrel 2>/dev/null | grep -q 'install ok installed'; then
    fail "ostrel is installed already; remove it first"
fi

# The maintainer is the licence's copyright holder, under the same name.
authors=$(sed -n 's/^Copyright (c) [0-9]* //p' "$here/../../LICENSE")
case "$(dpkg-deb -f "$deb" Maintainer)" in
"$authors <"*) ;;
*) fail "the package's maintainer is not $authors" ;;
esac

DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb"
files=$(dpkg-query -L ostrel)
entry=$(grep '^/usr/share/applications/.*\.desktop$' <<<"$files") || fail "no menu entry"
[ -f "$entry" ] || fail "menu entry $entry missing"
[ "$(command -v ostrel)" = /usr/bin/ostrel ] || fail "ostrel is not on the PATH"
"$here/check-program.sh" ostrel "$version"
cli_help=$(ostrel-cli --help) || fail "ostrel-cli --help failed"
grep -qw translate <<<"$cli_help" || fail "ostrel-cli --help names no translate"

DEBIAN_FRONTEND=noninteractive apt-get remove -y ostrel
! dpkg-query -W -f='${Status}' ostrel 2>/dev/null | grep -q 'installed' || fail "still installed"
# Every file is gone; a folder may stay only when another package owns it or it holds others'.
while IFS= read -r path; do
    if [ -L "$path" ] || [ -f "$path" ]; then
        fail "left behind: $path"
    elif [ -d "$path" ] && [ -z "$(ls -A "$path")" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
        fail "left behind, empty: $path"
    fi
done <<<"$files"
echo "ok: installed, ran in both languages, removed without a trace"
