# The program as a screen reader meets it: on the accessibility bus of a session of its own (AT-SPI, what
# Orca reads), no control that takes the focus lacks a name or role, and a change of the status line is
# announced as an event.
if [ -z "${TW_SESSION_BUS:-}" ]; then
    TW_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/desktop.sh"

start_desktop
write_settings
# Qt speaks to the accessibility bus when asked to, as it does when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/at-spi.txt" 2>&1 &
x_pids+=($!)
copy_fixtures stereo-44k-cbr128 mono-22k-vbr
start_program "${files[0]}"
wait_window '^Tonewright 2\.7$'
# The system's Python, which holds the accessibility library.
/usr/bin/python3 "$TW_SOURCE_DIR/tests/e2e/atspi_probe.py" "$PROG/tonewright" "${files[1]}" >"$WORK/probe.txt" 2>&1 ||
    fail "what a screen reader sees: $(cat "$WORK/probe.txt")"
