# A desktop for the end-to-end tests that talk to the program's windows: an X server of its own with a window
# manager (so dialogs take the focus as they do for a user), and steps that find a window by its caption and
# type into it. Sourced after lib.sh.

# Starts an X server with a window manager. A window manager that ends at once is started again on a new
# server (twice at most).
start_desktop() {
    local _attempt
    for _attempt in 1 2 3; do
        start_x_server
        try_window_manager && return
        stop_x_server
    done
    fail "the window manager did not start: $(cat "$WORK/openbox.txt")"
}

# One that has not announced itself within 30 s is started again too: the wait runs in a subshell whose
# failure only ends this try.
try_window_manager() {
    local window_manager
    openbox --sm-disable >"$WORK/openbox.txt" 2>&1 &
    window_manager=$!
    x_pids+=("$window_manager")
    (wait_until window_manager_settled 30 "the window manager" "$window_manager") 2>/dev/null || return 1
    window_manager_announced
}

# Whether a window manager has announced itself on the root window.
window_manager_announced() {
    [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]]
}

# Whether the window manager with the given process id has announced itself or has ended.
window_manager_settled() {
    window_manager_announced || process_ended "$1"
}

# Commands the program is started through.
launcher=()

# Makes the program and its decoder run without the administrator's rights (as root, file permissions would
# not apply to them).
drop_privileges() {
    [ "$(id -u)" -ne 0 ] || launcher=(setpriv --bounding-set=-all --inh-caps=-all)
}

# Starts the program with the given arguments; its id lands in "program", its error output in stderr.txt.
start_program() {
    "${launcher[@]}" "$PROG/tonewright" "$@" 2>>"$WORK/stderr.txt" &
    program=$!
}

# Waits (at most the given seconds, 120 by default) for a visible window whose caption matches the pattern;
# its id lands in "window".
wait_window() {
    wait_until window_shown "${2:-120}" "a window \"$1\"" "$1"
}

# Whether a visible window's caption matches the pattern; its id lands in "window". Searches are repeated: one
# fails when a window closes while it runs. Otherwise the windows that are open and the program's errors are
# what was seen.
window_shown() {
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    [ -z "$window" ] || return 0
    seen="open: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    seen+="; the program's errors: $(cat "$WORK/stderr.txt" 2>/dev/null)"
    return 1
}

# Whether the X input focus is in the window "window".
window_focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]
}

# Activates the window whose caption matches the pattern (its id lands in "window") and, once it has the
# keyboard focus, types the given keys into it.
press_in() {
    local pattern=$1
    shift
    wait_window "$pattern"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    wait_until window_focused 30 "the keyboard focus in the window \"$pattern\""
    xdotool key --clearmodifiers "$@"
}

# Waits for the window last typed into to close (another of the same caption may follow it).
wait_closed() {
    wait_until window_closed 120 "the window $window to close"
}

# Whether the window "window" is no longer shown.
window_closed() {
    [[ "$(xwininfo -id "$window" 2>/dev/null)" != *IsViewable* ]]
}

# Answers the dialog whose caption matches the pattern with the given keys and waits for it to close.
answer() {
    press_in "$@"
    wait_closed
}

# Waits for the program to end by itself within the given seconds; its exit status lands in "status".
wait_program() {
    wait_until process_ended "$1" "the program to end" "$program"
    status=0
    wait "$program" || status=$?
}

# After a batch with errors: answers Yes to viewing the log, closes the log window and closes the program.
view_log_and_close() {
    answer '^warning$' alt+y
    answer '^Tonewright Log$' Escape
    close_program
}

# Closes the main window as a user does (the window manager's close key) and waits for the program to end.
close_program() {
    press_in '^Tonewright 2\.7$' alt+F4
    wait_program 120
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$WORK/stderr.txt")"
}
