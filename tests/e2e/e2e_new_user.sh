# What a first-time user meets, each by keys typed into the window that has the focus: a queue emptied by
# Alt+C (the Clear button) comes back with Ctrl+Z, and the saved list follows; Ctrl+L shows the log also
# when no batch has failed (here: before any batch).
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

close_program
