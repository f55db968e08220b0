#!/bin/bash
# Renders the checked-in PNG sizes of each icon from its SVG (needs rsvg-convert, package
# librsvg2-bin). Run after changing an SVG and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "png/$size"
    for svg in *.svg; do
        rsvg-convert -w "$size" -h "$size" "$svg" -o "png/$size/${svg%.svg}.png"
    done
done
