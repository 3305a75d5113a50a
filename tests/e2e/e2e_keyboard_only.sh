# A whole session without a pointer, every step by keys typed into the window that has the focus: files
# added through the file dialog (Ctrl+O and Alt+A, paths typed), the options changed (output folder typed,
# sound ticked off), a batch cancelled through the Cancel question's Alt keys, the help menu and the help
# window opened and closed, the window sent to the tray and brought back by the task switcher, and a last
# batch decoded to its end.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

# A sanitized build reports leaks inside system libraries (D-Bus among them) when the program ends: the
# project's list of those applies when the test is run by hand too, as it does under CTest.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$TW_SOURCE_DIR/tests/lsan.supp}
cp "$TW_BIN_DIR/tonewright.chm" "$PROG/"
start_desktop
copy_fixtures mono-22k-vbr stereo-44k-cbr128 stereo-48k-abr-tagged
out="$WORK/wav"
mkdir "$out"

# A decoder that tells when it has started and waits for the test's word before it decodes, so that the
# batch lasts while the Cancel question is asked.
mv "$PROG/utils" "$PROG/utils.real"
printf '#!/bin/sh\n: >"%s"\nwhile [ ! -e "%s" ]; do sleep 0.1; done\nexec "$(dirname "$0")/utils.real" "$@"\n' \
    "$WORK/started" "$WORK/go" >"$PROG/utils"
chmod +x "$PROG/utils"

# One file decoded at a time, beside its source, a sound at the end, the program left open after a batch.
printf '[General]\r\nOutDir=\r\nExitWhenDone=0\r\nPlaySound=1\r\nDecoders=1\r\n' >"$PROG/tonewright.ini"
main_title='^Tonewright 2\.7$'
start_program
wait_window "$main_title"
main=$window

# Waits for the window whose caption matches the pattern to have the keyboard focus (given by the window
# manager, as a user sees it) and types the text into it.
type_in() {
    wait_window "$1"
    wait_until window_focused 60 "the keyboard focus in the window \"$1\" (it shows but takes no keys)"
    xdotool type --clearmodifiers --delay 20 -- "$2"
}

# Whether the settings file holds the given line (without its CR).
setting_is() {
    seen="settings: $(tr '\r\n' ' |' <"$PROG/tonewright.ini")"
    tr -d '\r' <"$PROG/tonewright.ini" | grep -qxF -- "$1"
}

# The visible windows of the program that the window manager does not frame: its menus.
popups() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$program" 2>/dev/null); do
        [[ "$(xwininfo -id "$id" 2>/dev/null)" != *"Override Redirect State: yes"* ]] || echo "$id"
    done
}

popup_shown() {
    [ -n "$(popups)" ]
}

popup_gone() {
    ! popup_shown
}

# Whether the main window is iconified ("hidden") or shown ("shown"), as the window manager and the X server
# tell; what they tell is what was seen.
main_window_is() {
    local state map
    state=$(xprop -id "$main" _NET_WM_STATE 2>/dev/null) || true
    map=$(xwininfo -id "$main" 2>/dev/null | grep 'Map State') || true
    seen="$state;$map"
    if [ "$1" = hidden ]; then
        [[ $state == *_NET_WM_STATE_HIDDEN* && $map != *IsViewable* ]]
    else
        [[ $state != *_NET_WM_STATE_HIDDEN* && $map == *IsViewable* ]]
    fi
}

# Adding files: Ctrl+O opens the file dialog, the folder's path and Enter go into it, two quoted names pick
# two files; Alt+A opens it again and a whole path picks the third.
press_in "$main_title" ctrl+o
type_in '^Open$' "$MUSIC/"
xdotool key --clearmodifiers Return
xdotool type --clearmodifiers --delay 20 -- '"mono-22k-vbr.mp3" "stereo-44k-cbr128.mp3"'
xdotool key --clearmodifiers Return
wait_closed
wait_until list_holds 120 "the two files picked in the file dialog to be listed" "${files[0]}" "${files[1]}"
press_in "$main_title" alt+a
type_in '^Open$' "${files[2]}"
xdotool key --clearmodifiers Return
wait_closed
wait_until list_holds 120 "the file whose path was typed in the file dialog to be listed" "${files[@]}"

# Options by Tab, arrows and Space (an Alt key ticks its box only 100 ms later, after a quick Tab or Enter
# has gone by): the dialog opens on "Same as input file folder", Down chooses "Choose directory", Tab goes to
# its box, where the folder is typed; Tab five times goes over the browse button and the boxes "Keep the
# folders", "Open out directory" and "Delete source file" to "Play a sound", which Space ticks off; Enter is OK.
press_in "$main_title" alt+o
press_in '^Options$' Down Tab
type_in '^Options$' "$out/"
answer '^Options$' Tab Tab Tab Tab Tab space Return
wait_until setting_is 60 "OutDir=$out/ in the settings after OK in the options" "OutDir=$out/"
wait_until setting_is 60 "PlaySound=0 in the settings after \"Play a sound\" was ticked off" "PlaySound=0"
wait_until setting_is 60 "Delete=0 in the settings (\"Delete source file\" left as it was)" "Delete=0"

# A batch cancelled by keys. Alt+D starts it; Alt+C asks the Cancel question, whose Alt+G ("Go on
# decoding") lets the batch go on; asked again, Alt+W ("When done") lets the file being decoded finish and stops there.
press_in "$main_title" alt+d
wait_until test 120 "the decoder to start after Alt+D" -e "$WORK/started"
press_in "$main_title" alt+c
answer '^Question$' alt+g
[ ! -e "$PROG/Tonewright.log" ] || fail "the batch ended on \"Go on decoding\" in the question: $(cat "$PROG/Tonewright.log")"
list_is "${files[@]}"
press_in "$main_title" alt+c
answer '^Question$' alt+w
touch "$WORK/go"
wait_until grep 120 "the log of the batch stopped when done" -qs $'^Decoded one file in [0-9]*:[0-9][0-9]:[0-9][0-9]\r$' \
    "$PROG/Tonewright.log"
wait_until list_holds 120 "the two files not decoded to stay listed after the stop" "${files[1]}" "${files[2]}"
first=$(basename "${files[0]%.mp3}.wav")
[ -s "$out/$first" ] || fail "the file decoded before the stop is missing from $out: $(ls "$out")"
[ "$(ls "$out")" = "$first" ] || fail "files after the stop were decoded too: $(ls "$out")"

# The help menu: Alt+E ticks "Exit when done" (for the last batch) and puts the focus on it; Shift+Tab three
# times goes back over Decode and the file list (Cancel is disabled between batches) to "Help". Space opens
# the menu and Escape closes it; the menu key opens it again and Down, Enter picks "Contents".
press_in "$main_title" alt+e shift+Tab shift+Tab shift+Tab space
wait_until popup_shown 60 "the help menu after Space on the Help button"
xdotool key --clearmodifiers Escape
wait_until popup_gone 60 "the help menu to close on Escape"
press_in "$main_title" Menu
wait_until popup_shown 60 "the help menu after the menu key on the Help button"
xdotool key --clearmodifiers Down Return
wait_window '^Tonewright Help$'
answer '^Tonewright Help$' alt+F4
# F1 opens the help window too.
press_in "$main_title" F1
answer '^Tonewright Help$' alt+F4

# Send to tray: the focus is back on "Help"; Tab four times goes over the file list, Decode and "Exit when
# done" to "Send to tray", and Space presses it. Without a system tray the window is minimized; the task
# switcher brings it back.
press_in "$main_title" Tab Tab Tab Tab space
wait_until main_window_is 60 "the main window to go out of sight after Space on \"Send to tray\"" hidden
xdotool windowactivate --sync "$main" 2>/dev/null || true
wait_until main_window_is 60 "the main window to show again when activated" shown
window=$main
wait_until window_focused 60 "the keyboard focus back in the main window"

# The last batch, by Ctrl+D, to its end: with "Exit when done" ticked the program closes itself.
press_in "$main_title" ctrl+d
wait_program 180
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"
for file in "${files[@]}"; do
    wav=$(basename "${file%.mp3}.wav")
    [ -s "$out/$wav" ] || fail "$wav is missing from $out: $(ls "$out")"
done
grep -q $'^Decoded 2 files in [0-9]*:[0-9][0-9]:[0-9][0-9]\r$' "$PROG/Tonewright.log" ||
    fail "no summary of the last batch in the log: $(cat "$PROG/Tonewright.log")"
list_is
setting_is "ExitWhenDone=1" || fail "\"Exit when done\" ticked by Alt+E was not saved: $seen"
grep -q "Tonewright:" "$WORK/stderr.txt" && fail "errors: $(cat "$WORK/stderr.txt")"
echo "ok"
