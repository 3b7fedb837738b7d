#!/usr/bin/env bash
# Renders icon 128 from icon128.svg at the sizes the resource documents carry, and writes the
# base64 list that CMake puts into them. Needs rsvg-convert (Debian: librsvg2-bin).
# Run after editing the SVG and commit what it writes.
set -euo pipefail
cd "$(dirname "$0")"

sizes=(24 32 48 64 128 256)
mkdir -p icons
list=()
for s in "${sizes[@]}"; do
    png="icons/icon128-$s.png"
    rsvg-convert --width "$s" --height "$s" --format png icon128.svg --output "$png"
    list+=("\"$(base64 --wrap=0 "$png")\"")
done
(IFS=,; echo "[${list[*]}]") > icons/icon128-png.json
