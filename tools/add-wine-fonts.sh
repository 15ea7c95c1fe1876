#!/usr/bin/env bash
# Puts Wine's own fonts (Debian's fonts-wine) into a prefix's Fonts folder,
# where Wine loads them: without Marlett, caption buttons read "0 1 r".
# Usage: add-wine-fonts.sh PREFIX. Does nothing when they are there already.
set -euo pipefail
fonts=/usr/share/wine/fonts
target="$1/drive_c/windows/Fonts"
[ -d "$fonts" ] && [ -d "$target" ] || exit 0
[ -f "$target/marlett.ttf" ] && exit 0
cp "$fonts"/*.ttf "$target/"
