# Sourced first by a test that needs a private D-Bus session with the
# accessibility bus: the test runs again on a session of its own (the bus
# daemon's complaint that it may not raise its file limit, as root in a
# container, is dropped, as are the services it starts).
if [ -z "${OZMAILA_PRIVATE_BUS:-}" ]; then
    OZMAILA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@" \
        2> >(grep -v --line-buffered 'Failed to set fd limit\|dbus-daemon.*ctivat' >&2)
fi

# The accessibility bus on that session, for the program started next.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus_launcher=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
stop_accessibility_bus() {
    kill "$bus_launcher" 2>/dev/null
    wait "$bus_launcher" 2>/dev/null
}
# The bus for the test's whole run, stopped on exit before the test's own
# clean-up (lib.sh's `cleanup`).
start_accessibility_bus_for_the_run() {
    start_accessibility_bus
    trap 'stop_accessibility_bus; cleanup' EXIT
}
