#!/bin/bash
# Times removing every entry through the main window as a user does it: the program starts with the files
# of the list benchmark's corpus in its saved list; once it has listed them, Ctrl+A and Delete are typed
# into the list, and the time runs from the keys until the saved list is empty (the removal, its repaint
# and the save). Usage (corpus made by run.sh):
#   TW_BIN_DIR=build/bin TW_SOURCE_DIR=. bench/filelist/window.sh [corpus folder]
source "$TW_SOURCE_DIR/tests/e2e/lib.sh"
source "$TW_SOURCE_DIR/tests/e2e/desktop.sh"
corpus=${1:-${TMPDIR:-/tmp}/tonewright-filelist-corpus}

find "$corpus" -name '*.mp3' -printf '%p\r\n' >"$PROG/tonewright.lst"
count=$(wc -l <"$PROG/tonewright.lst")
start_desktop
start_program
window=$(window_named '^Tonewright') || fail "no main window"
# Listing runs on the window's thread: it is over when the program's processor time stops growing.
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
last=-1
while [ "$(processor_ticks)" != "$last" ]; do
    last=$(processor_ticks)
    sleep 0.5
done
xdotool windowactivate --sync "$window" 2>/dev/null || true
# A click into the first row gives the list the focus that Ctrl+A needs.
xdotool mousemove --window "$window" 60 120 click 1
sleep 0.5
start=$(date +%s.%N)
xdotool key --clearmodifiers ctrl+a Delete
deadline=$((SECONDS + 60))
while [ -s "$PROG/tonewright.lst" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the saved list is not empty after 60 s"
    sleep 0.01
done
end=$(date +%s.%N)
echo "removed $count entries through the window in $(echo "$end - $start" | bc) s (incl. the save)"
kill "$program"
wait "$program" 2>/dev/null || true
