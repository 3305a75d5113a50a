# Help and the About box as a user meets them, on a desktop without a separate help viewer: F1 and the help
# menu open the program's own help window at the topic of the window in front, titled and centred over the
# main window ("Technical Support" at the help's support topic); the About box has a title and opens centred
# over the main window too.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

cp "$TW_BIN_DIR/tonewright.chm" "$PROG/"
start_desktop
write_settings
start_program
wait_window '^Tonewright 2\.7$'
main=$window
# In the middle of the screen, so that a window centred over it fits on the screen.
xdotool windowmove --sync "$main" 286 253

# The centre of a window as "x y".
centre_of() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}

# Fails unless the window "window" is centred over the main window (title bars may differ by a few pixels).
check_centred() {
    local what=$1 cx cy mx my
    read -r cx cy < <(centre_of "$window")
    read -r mx my < <(centre_of "$main")
    [ $((cx > mx ? cx - mx : mx - cx)) -le 30 ] && [ $((cy > my ? cy - my : my - cy)) -le 30 ] ||
        fail "$what is centred at $cx,$cy, the main window at $mx,$my"
}

# The number of the program's visible windows.
program_windows() {
    xdotool search --onlyvisible --pid "$program" 2>/dev/null | wc -l
}

# Whether the program shows more windows than the given number.
more_windows() {
    [ "$(program_windows)" -gt "$1" ]
}

# Opens the help menu from the "Help" label at the main window's top right and picks an item by keys.
help_menu() {
    local X Y WIDTH HEIGHT SCREEN WINDOW before
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    eval "$(xdotool getwindowgeometry --shell "$main")"
    before=$(program_windows)
    # A click that reaches the window before it has settled is lost: clicked again while no menu shows.
    local attempt
    for attempt in 1 2 3 4 5 6; do
        xdotool mousemove --window "$main" $((WIDTH - 22)) 17 click 1
        (wait_until more_windows 5 "the help menu" "$before") 2>/dev/null && break
        [ "$attempt" -lt 6 ] || fail "no help menu after $attempt clicks on the Help label"
    done
    xdotool key --clearmodifiers "$@"
}

# Closes the help window by the given keys (the window manager's close key by default).
close_help() {
    press_in "$1" "${2:-alt+F4}"
    wait_closed
}

press_in '^Tonewright 2\.7$' F1
wait_window '^Tonewright Help$'
check_centred "the help window opened by F1"
close_help '^Tonewright Help$' Escape

help_menu Down Return
wait_window '^Tonewright Help$'
check_centred "the help window opened by Contents"
close_help '^Tonewright Help$' ctrl+w

help_menu Down Down Return
wait_window '^Index - Tonewright Help$'
close_help '^Index - Tonewright Help$'

help_menu Up Return
wait_window '^About Tonewright$'
check_centred "the About box"
answer '^About Tonewright$' Escape

# This build names no support address: "Technical Support", the item above "About...", opens the help's own
# support topic.
help_menu Up Up Return
wait_window '^Technical Support - Tonewright Help$'
close_help '^Technical Support - Tonewright Help$' Escape

press_in '^Tonewright 2\.7$' alt+o
press_in '^Options$' F1
wait_window '^Options - Tonewright Help$'
check_centred "the help window of the options dialog"
close_help '^Options - Tonewright Help$'
answer '^Options$' Escape

close_program
grep -q "Tonewright:" "$WORK/stderr.txt" && fail "errors: $(cat "$WORK/stderr.txt")"
echo "ok"
