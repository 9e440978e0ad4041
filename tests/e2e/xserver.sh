#!/usr/bin/env bash
# A real X server for the end-to-end tests: Xorg with the dummy video driver and
# the configuration kept next to this script, which switches modes through RandR.
#
#   xserver.sh start WIDTHxHEIGHT [XORG-OPTION...]
#                                   starts a server on a free display from :91 up,
#                                   at that size, and prints its name (":91");
#                                   the options go to Xorg (e.g. -extension RANDR)
#   xserver.sh stop [DISPLAY]       stops the server of that display (default: $DISPLAY)
#
# The server listens on no TCP port, keeps no VT of its own (it runs in a
# container without one as well as on a desktop), and writes its PID and log
# under ${TMPDIR:-/tmp}/ozmaila-xorg-NUMBER/.  Should the process that started it
# end without stopping it, the server is stopped all the same.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# OZMAILA_XORG_CONFIG names another configuration (the benchmark's 4K screen).
config=${OZMAILA_XORG_CONFIG:-$here/xorg-dummy.conf}
first_display=91
last_display=140

die() {
    echo "xserver.sh: $*" >&2
    exit 1
}

state_dir() { echo "${TMPDIR:-/tmp}/ozmaila-xorg-$1"; }

# True while the process exists and is not a zombie.
alive() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

screen_size() {
    xdpyinfo -display "$1" 2>/dev/null | awk '/dimensions:/ {print $2; exit}'
}

primary_output() {
    xrandr --display "$1" --query | awk '
        / connected primary / {print $1; found = 1; exit}
        / connected / && !first {first = $1}
        END {if (!found && first) print first}'
}

# The PID written in the X server lock of display $1.
lock_owner() { tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock"; }

# Stops the server should whoever asked for it end without stopping it (a
# test killed from outside), so that no server is left behind.
watch_owner() {
    local owner=$1 server=$2 i
    while alive "$owner" && alive "$server"; do sleep 1; done
    alive "$server" || return 0
    kill -TERM "$server" 2>/dev/null
    for ((i = 0; i < 50; i++)); do
        alive "$server" || return 0
        sleep 0.1
    done
    kill -KILL "$server" 2>/dev/null
}

start() {
    local size=${1:-}
    [[ $size =~ ^[0-9]+x[0-9]+$ ]] || die "usage: xserver.sh start WIDTHxHEIGHT [XORG-OPTION...]"
    shift
    local extra=("$@")
    command -v Xorg >/dev/null || die "Xorg is not installed (xserver-xorg-core)"
    local n
    for ((n = first_display; n <= last_display; n++)); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        # The number is ours while we hold the lock on its lock file; the server
        # inherits it and holds it for as long as it runs, so that parallel starts
        # never pick the same number and never touch each other's files.
        local lock_fd
        exec {lock_fd}>>"$(state_dir "$n").lock" || continue
        if ! flock -n "$lock_fd"; then
            exec {lock_fd}>&-
            continue
        fi
        local dir
        dir=$(state_dir "$n")
        rm -rf "$dir"
        mkdir -p "$dir/xorg.conf.d"
        # -keeptty -novtswitch -sharevts: take no virtual terminal of our own.
        # -noreset: the last client leaving does not reset the server, so that what
        # the tests see of the display mode is what the program left behind.
        Xorg ":$n" -config "$config" -configdir "$dir/xorg.conf.d" -nolisten tcp -noreset \
            -keeptty -novtswitch -sharevts -logfile "$dir/Xorg.log" "${extra[@]}" \
            </dev/null >"$dir/Xorg.out" 2>&1 &
        local pid=$!
        exec {lock_fd}>&- # the server's copy keeps the lock
        echo "$pid" >"$dir/pid"
        local i answered=no
        for ((i = 0; i < 200; i++)); do # up to 20 s
            if ! alive "$pid"; then break; fi
            # The server that answers must be ours, not one that won the number.
            if [ "$(lock_owner "$n")" = "$pid" ] && xdpyinfo -display ":$n" >/dev/null 2>&1; then
                answered=yes
                break
            fi
            sleep 0.1
        done
        if [ $answered = no ]; then
            if alive "$pid"; then
                kill -KILL "$pid" 2>/dev/null || true
                wait "$pid" 2>/dev/null || true
                # Another server has the number after all.
                [ "$(lock_owner "$n")" != "$pid" ] && [ -n "$(lock_owner "$n")" ] && continue
                die "Xorg on :$n did not answer within 20 s; see $dir/Xorg.log"
            fi
            wait "$pid" 2>/dev/null || true
            # Someone took the number between our look and the server's start.
            grep -q "already active" "$dir/Xorg.out" "$dir/Xorg.log" 2>/dev/null && continue
            tail -n 20 "$dir/Xorg.out" >&2 || true
            die "Xorg on :$n failed to start; see $dir/Xorg.log"
        fi
        if [ "$(screen_size ":$n")" != "$size" ]; then
            local output=
            output=$(primary_output ":$n") || true
            if [ -z "$output" ] || ! xrandr --display ":$n" --output "$output" --mode "$size"; then
                stop ":$n"
                die "the server on :$n cannot switch to $size"
            fi
        fi
        [ "$(screen_size ":$n")" = "$size" ] ||
            { stop ":$n"; die "the server on :$n did not start at $size"; }
        watch_owner "$PPID" "$pid" </dev/null >/dev/null 2>&1 &
        echo ":$n"
        return 0
    done
    die "no free display number between :$first_display and :$last_display"
}

stop() {
    local display=${1:-${DISPLAY:-}}
    [[ $display =~ ^:([0-9]+)$ ]] || die "usage: xserver.sh stop :NUMBER"
    local n=${BASH_REMATCH[1]}
    local dir
    dir=$(state_dir "$n")
    [ -f "$dir/pid" ] || die "no server of ours on $display"
    local pid i
    pid=$(cat "$dir/pid")
    if alive "$pid"; then
        kill -TERM "$pid" 2>/dev/null || true
        for ((i = 0; i < 100; i++)); do # up to 10 s
            alive "$pid" || break
            sleep 0.1
        done
        if alive "$pid"; then
            kill -KILL "$pid" 2>/dev/null || true
            for ((i = 0; i < 50; i++)); do
                alive "$pid" || break
                sleep 0.1
            done
        fi
    fi
    alive "$pid" && die "Xorg ($pid) on $display would not stop"
    # A server that was killed leaves its lock and socket behind.
    if [ "$(lock_owner "$n")" = "$pid" ]; then
        rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    fi
    # The log stays until the number is taken again.
    rm -f "$dir/pid"
}

case "${1:-}" in
start)
    shift
    start "$@"
    ;;
stop) stop "${2:-}" ;;
*) die "usage: xserver.sh start WIDTHxHEIGHT [XORG-OPTION...] | stop [DISPLAY]" ;;
esac
