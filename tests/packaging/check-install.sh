#!/usr/bin/env bash
# Installs a build with `cmake --install` into a fresh prefix and checks the layout, validates the
# desktop entry and the AppStream metainfo, and runs the installed program in both languages.
# Usage: check-install.sh BUILD_DIR VERSION APP_ID AUTHORS
# Exits 77 (skipped) when the validators are missing (Debian: desktop-file-utils, appstream,
# shared-mime-info).
set -euo pipefail
build=$1 version=$2 id=$3 authors=$4
here=$(dirname "$0")

for tool in desktop-file-validate appstreamcli update-mime-database; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expected=(
    bin/ostrel
    bin/ostrel-cli
    lib/ostrel/ostrel
    lib/ostrel/ostrelENU.dll
    share/applications/$id.desktop
    share/doc/ostrel/changelog.gz
    share/doc/ostrel/copyright
    share/doc/ostrel/ostrel-cli.schema.json
    share/doc/ostrel/THIRD-PARTY-NOTICES
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/ostrel.1.gz
    share/man/man1/ostrel-cli.1.gz
    share/metainfo/$id.metainfo.xml
    share/mime/packages/$id.xml
)
for size in 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done

# Exactly these files: nothing of the build (tests, benchmarks) leaks into the install.
installed=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$installed" = "$wanted" ] || fail "installed files differ:"$'\n'"$(diff <(echo "$wanted") <(echo "$installed"))"

[ "$(readlink "$prefix/bin/ostrel")" = "../lib/ostrel/ostrel" ] || fail "bin/ostrel is no relative link"
[ -x "$prefix/lib/ostrel/ostrel" ] || fail "the program is not executable"
for size in 24 32 48 64 128 256; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "$size x $size" ||
        fail "the ${size}x${size} icon has another size"
done
grep -q "^License: MIT$" "$prefix/share/doc/ostrel/copyright" || fail "copyright names no MIT licence"
# The authors under the one name of the licence.
grep -qxF "Copyright: $(sed -n 's/^Copyright (c) //p' "$here/../../LICENSE")" \
    "$prefix/share/doc/ostrel/copyright" || fail "copyright names other holders than the licence"
grep -qF "<developer_name>$authors</developer_name>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo names another developer than $authors"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo lacks release $version"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
# Method files are of the type the menu entry opens: the MIME database built from the package's
# file (in a copy, so that nothing is added to the install) gives it their glob.
type=application/x-ostrel-method
grep -qx "MimeType=$type;" "$prefix/share/applications/$id.desktop" || fail "the entry opens no methods"
grep -qx "Exec=ostrel %f" "$prefix/share/applications/$id.desktop" || fail "the entry takes no file"
mime=$(mktemp -d)
trap 'rm -rf "$prefix" "$mime"' EXIT
mkdir -p "$mime/packages"
cp "$prefix/share/mime/packages/$id.xml" "$mime/packages/"
update-mime-database "$mime" || fail "update-mime-database refused $id.xml"
grep -qx "$type:\*.ostrel-method" "$mime/globs" || fail "no glob for method files:"$'\n'"$(cat "$mime/globs")"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

"$here/check-program.sh" "$prefix/bin/ostrel" "$version"
