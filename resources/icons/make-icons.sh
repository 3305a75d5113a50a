#!/usr/bin/env bash
# Makes the two 16 x 16 pictures of the main window's "Send to tray" image: normal and highlighted (blue).
# Needs ImageMagick; the pictures are committed, so the build does not need it.
set -euo pipefail
cd "$(dirname "$0")"

# picture FILE OUTLINE TITLEBAR TRAY: a small window above a tray bar, with an arrow between them.
picture() {
    convert -size 16x16 xc:none \
        -fill white -stroke "$2" -draw "rectangle 1,0 13,8" \
        -fill "$3" -stroke none -draw "rectangle 2,1 12,2" \
        -fill "$4" -stroke "$2" -draw "rectangle 0,11 14,13" \
        -fill "$2" -stroke none -draw "polygon 5,9 9,9 7,11" \
        -depth 8 -strip "PNG32:$1"
}

picture tray-normal.png '#505050' '#5a7396' '#909090'
picture tray-highlight.png '#1e50c8' '#1e64ff' '#5a9bff'
