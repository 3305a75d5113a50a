# The installed package: `cmake --install` fills a folder (a space in its name) with what the archive holds, the
# start script runs the program from any current folder, and the installed program decodes a batch.
source "$(dirname "$0")/lib.sh"

PROG="$WORK/Tone Wright"
cmake --install "$TW_BIN_DIR/.." --prefix "$PROG" >/dev/null || fail "cmake --install failed"

expected="complete.wav
tonewright
tonewright-128.png
tonewright-64.png
tonewright.chm
tonewright.desktop
tonewright.sh
utils"
[ "$(LC_ALL=C ls "$PROG")" = "$expected" ] || fail "package holds: $(ls "$PROG" | tr '\n' ' ')"
grep -qx 'Exec=tonewright %F' "$PROG/tonewright.desktop" || fail "desktop entry does not run the program with files"

# The start script finds the program beside itself, also through a link; --version needs no display.
ln -s "$PROG/tonewright.sh" "$WORK/tw-link"
version=$(cd / && env -u DISPLAY "$WORK/tw-link" --version) || fail "--version failed"
[ "$version" = "Tonewright 2.7" ] || fail "--version printed: $version"

copy_fixtures stereo-44k-cbr128 mono-22k-vbr
decode_all_and_check
echo "ok"
