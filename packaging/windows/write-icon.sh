#!/usr/bin/env bash
# Writes an .ico file from square PNG images (PNG-compressed icon images, as Windows Vista and
# later read them), for the installer and uninstaller, which take an icon only as a file.
#   write-icon.sh OUT.ico a.png b.png ...
set -euo pipefail
out=$1
shift

# little_endian VALUE BYTES: VALUE as BYTES bytes, least significant first, as printf escapes.
little_endian() {
    local value=$1 bytes=$2 text=""
    for ((i = 0; i < bytes; i++)); do
        text+=$(printf '\\%03o' $((value & 255)))
        value=$((value >> 8))
    done
    printf '%s' "$text"
}

# The side of a PNG image: the IHDR width, big-endian at byte 16.
png_side() {
    od -An -tu1 -j16 -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'
}

header_bytes=6
entry_bytes=16
offset=$((header_bytes + entry_bytes * $#))
{
    printf "$(little_endian 0 2)$(little_endian 1 2)$(little_endian $# 2)"
    for png in "$@"; do
        side=$(png_side "$png")
        if ((side > 256)); then
            echo "$png: icons end at 256 pixels, this one is $side" >&2
            exit 1
        fi
        size=$(stat -c %s "$png")
        # A side of 256 is written as 0; no palette; one plane of 32 bits.
        printf "$(little_endian $((side & 255)) 1)$(little_endian $((side & 255)) 1)"
        printf "$(little_endian 0 2)$(little_endian 1 2)$(little_endian 32 2)"
        printf "$(little_endian "$size" 4)$(little_endian "$offset" 4)"
        offset=$((offset + size))
    done
    cat "$@"
} >"$out.part"
mv "$out.part" "$out"
