#!/bin/bash
# Usage: make-icon.sh ICONS_DIR OUTPUT.ico
#
# Makes the program icon from the pictures in ICONS_DIR
# (zelipsetting-<size>.png): 16, 24, 32 and 48 pixels in 16 and in 256
# colours, the same and 256 pixels in 32-bit colour, the last stored as PNG.
# The palette images get a sharp edge (alpha at 50 %) and no dithering,
# which keeps the small pictures clean; icotool stores each image in the
# fewest bits its colours need.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: make-icon.sh ICONS_DIR OUTPUT.ico" >&2; exit 2; }
icons=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

images=()
for colours in 16 256; do
    for size in 16 24 32 48; do
        image=$work/$colours-$size.png
        convert "$icons/zelipsetting-$size.png" -channel A -threshold 50% +channel \
            +dither -colors "$colours" -depth 8 "PNG8:$image"
        images+=("$image")
    done
done
for size in 16 24 32 48 256; do
    convert "$icons/zelipsetting-$size.png" -depth 8 "PNG32:$work/true-$size.png"
done
images+=("$work"/true-{16,24,32,48}.png "--raw=$work/true-256.png")
icotool --create --output="$output.new" "${images[@]}"
mv "$output.new" "$output"
