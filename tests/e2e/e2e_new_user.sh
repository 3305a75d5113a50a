# What a first-time user meets, each by keys typed into the window that has the focus: a queue emptied by
# Alt+C (the Clear button) comes back with Ctrl+Z, and the saved list follows; Ctrl+L shows the log also
# when no batch has failed (here: before any batch); a second start without files brings the window back
# and says only that.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$TW_SOURCE_DIR/tests/lsan.supp}
start_desktop
copy_fixtures mono-22k-vbr stereo-44k-cbr128 stereo-48k-abr-tagged
printf '[General]\r\nOutDir=\r\nExitWhenDone=0\r\nPlaySound=0\r\n' >"$PROG/tonewright.ini"
main_title='^Tonewright 2\.7$'
start_program "${files[@]}"
wait_window "$main_title"
main=$window
wait_list_is 30 "${files[@]}"

# Whether the X server shows the main window.
main_window_shown() {
    seen=$(xwininfo -id "$main" 2>/dev/null | grep 'Map State') || true
    [[ $seen == *IsViewable* ]]
}

# Alt+C with no batch running clears the queue; Ctrl+Z puts every file back in its place.
press_in "$main_title" alt+c
wait_list_is 30
press_in "$main_title" ctrl+z
wait_list_is 30 "${files[@]}"
# Nothing more to take back: a second Ctrl+Z changes nothing.
press_in "$main_title" ctrl+z
sleep 1
list_is "${files[@]}"

# The log opens from the window at any time; Esc closes it.
press_in "$main_title" ctrl+l
answer '^Tonewright Log$' Escape

# Out of sight, the window comes back through a second start without files, which says so truthfully and
# leaves the queue as it was.
xdotool windowminimize --sync "$main"
"${launcher[@]}" "$PROG/tonewright" >"$WORK/second.txt" 2>>"$WORK/stderr.txt" || fail "the second start failed"
[ "$(cat "$WORK/second.txt")" = "Tonewright is running already: its window is shown now." ] ||
    fail "the second start said: $(cat "$WORK/second.txt")"
wait_until main_window_shown 30 "the main window back after the second start"
list_is "${files[@]}"

close_program
