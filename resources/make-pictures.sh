#!/usr/bin/env bash
# Makes the About box picture (about.png, 400 x 233), the program's icon (tray-32.png; tonewright-64.png,
# tonewright-128.png and tonewright-256.png for the desktop entry) and the banner of the help pages
# (../help/images/banner.png).
# Needs ImageMagick 6 and the DejaVu fonts; the pictures are committed, so the build does not need either.
set -euo pipefail
cd "$(dirname "$0")"

navy='#16325c'
deep='#1f5fa8'
light='#eaf2fb'

# wave X0 X1 MIDDLE HEIGHT CYCLES: the points of a smooth sine from X0 to X1, for a polyline.
wave() {
    awk -v x0="$1" -v x1="$2" -v mid="$3" -v h="$4" -v cycles="$5" 'BEGIN {
        for (x = x0; x <= x1; x += 2) {
            t = (x - x0) / (x1 - x0)
            printf "%d,%.1f ", x, mid - h * sin(t * cycles * 2 * 3.14159265) * (0.35 + 0.65 * sin(t * 3.14159265))
        }
    }'
}

# bars X0 X1 MIDDLE HEIGHT CYCLES: the same sine as sampled steps, one rectangle per sample.
bars() {
    awk -v x0="$1" -v x1="$2" -v mid="$3" -v h="$4" -v cycles="$5" 'BEGIN {
        for (x = x0; x < x1; x += 7) {
            t = (x + 2 - x0) / (x1 - x0)
            y = mid - h * sin(t * cycles * 2 * 3.14159265) * (0.35 + 0.65 * sin(t * 3.14159265))
            top = y < mid ? y : mid; bottom = y < mid ? mid : y
            printf "rectangle %d,%.1f %d,%.1f ", x, top, x + 4, bottom + 1
        }
    }'
}

# The About picture: a light left half for the version and notice lines, the name at the top left, and a
# sound wave that turns into samples on the darker right.
convert -size 400x233 xc: -sparse-color Barycentric "0,0 #ffffff 400,233 #8fb9e8" \
    -fill none -stroke "$deep" -strokewidth 2 -draw "polyline $(wave 170 285 168 30 3)" \
    -stroke none -fill "$navy" -draw "$(bars 285 392 168 30 3)" \
    -fill "$navy" -draw "rectangle 0,228 400,233" \
    -fill "$deep" -draw "rectangle 0,224 400,227" \
    -font DejaVu-Sans-Bold -pointsize 30 -fill "$navy" -annotate +8+44 'Tonewright' \
    -font DejaVu-Sans -pointsize 11 -fill "$navy" -gravity NorthEast -annotate +12+12 'MP3 to WAV, in batches' \
    -depth 8 -strip about.png

# badge SIZE FILE: the program's icon, drawn at 256 pixels and scaled down for smooth edges: a round badge
# with a wave. The tray and the window use the 32-pixel one, the desktop entry the larger ones.
badge() {
    convert -size 256x256 xc:none \
        -fill "$deep" -stroke "$navy" -strokewidth 8 -draw 'circle 128,128 128,6' \
        -fill none -stroke white -strokewidth 20 -draw "stroke-linejoin round stroke-linecap round polyline $(wave 40 216 128 70 1.5)" \
        -resize "$1x$1" -depth 8 -strip "$2"
}
badge 32 tray-32.png
badge 64 tonewright-64.png
badge 128 tonewright-128.png
badge 256 tonewright-256.png

# The banner of the help pages.
mkdir -p ../help/images
convert -size 48x560 gradient:"$light"-'#9cc3ec' -rotate -90 \
    -fill none -stroke "$deep" -strokewidth 2 -draw "polyline $(wave 380 470 24 14 2)" \
    -stroke none -fill "$navy" -draw "$(bars 470 552 24 14 2)" \
    -font DejaVu-Sans-Bold -pointsize 22 -fill "$navy" -annotate +12+32 'Tonewright Help' \
    -depth 8 -strip ../help/images/banner.png
