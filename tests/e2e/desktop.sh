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

try_window_manager() {
    local _ window_manager
    openbox --sm-disable >"$WORK/openbox.txt" 2>&1 &
    window_manager=$!
    x_pids+=("$window_manager")
    for _ in $(seq 600); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$window_manager" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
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

# Waits (at most the given seconds, 120 by default) for a visible window whose caption matches the pattern
# and prints its id. Searches are repeated: one fails when a window closes while it runs.
window_named() {
    local deadline=$((SECONDS + ${2:-120})) found
    while [ "$SECONDS" -lt "$deadline" ]; do
        found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Activates the window whose caption matches the pattern (its id lands in "window") and types the given keys
# into it.
press_in() {
    local pattern=$1
    shift
    window=$(window_named "$pattern") ||
        fail "no window \"$pattern\" (open: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|'))"
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    sleep 0.3
    xdotool key --clearmodifiers "$@"
}

# Waits for the window last typed into to close (another of the same caption may follow it).
wait_closed() {
    local _
    for _ in $(seq 1200); do
        xwininfo -id "$window" 2>/dev/null | grep -q IsViewable || return 0
        sleep 0.1
    done
    fail "the window $window did not close"
}

# Answers the dialog whose caption matches the pattern with the given keys and waits for it to close.
answer() {
    press_in "$@"
    wait_closed
}

# Waits for the program to end by itself within the given seconds; its exit status lands in "status".
wait_program() {
    local _
    for _ in $(seq $(($1 * 10))); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$program" 2>/dev/null && fail "the program did not end within $1 s"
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
