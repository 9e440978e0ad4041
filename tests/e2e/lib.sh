# Shared steps of the end-to-end tests: a dummy X server, the program on it, and
# what a person does and sees.  Sourced by the test scripts; every wait is bounded.
# shellcheck disable=SC2034 # cover, menu, chooser and nbit are for the test scripts

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
test_name=$(basename "$0" .sh)
program_pid=
program_log=$(mktemp "${TMPDIR:-/tmp}/ozmaila-e2e.XXXXXX")
wm_pid=
wm_home=
own_display=
weston_pid=
weston_socket=wayland-ozmaila
# The program's settings, its one-copy lock and the pictures it keeps live in
# folders of the test's own.
session_home=$(mktemp -d "${TMPDIR:-/tmp}/ozmaila-session.XXXXXX")
chmod 700 "$session_home"
export XDG_RUNTIME_DIR=$session_home/runtime XDG_CONFIG_HOME=$session_home/config \
    XDG_CACHE_HOME=$session_home/cache
mkdir -m 700 "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"

step() { echo "-- $*"; }

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$program_log" ]; then
        echo "---- program output" >&2
        tail -n 30 "$program_log" >&2
    fi
    echo "$test_name: FAILED" >&2
    exit 1
}

# True while the process exists and is not a zombie.
alive() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Guardians of the program that look after our display.
guardian_pids() {
    local pid
    for pid in $(pgrep -f "ozmaila-guardian $DISPLAY " 2>/dev/null); do
        alive "$pid" && echo "$pid"
    done
}

# start_xserver WIDTHxHEIGHT [XORG-OPTION...]
start_xserver() {
    DISPLAY=$("$here/xserver.sh" start "$@") || fail "could not start the X server at $1"
    export DISPLAY
    own_display=$DISPLAY
    trap cleanup EXIT
    trap 'exit 130' INT TERM HUP
    step "X server $DISPLAY at $(screen_size)"
}

# Ends what this test started and is still there: the program, its guardian,
# the window manager, Weston, the X server.
cleanup() {
    if [ -n "$program_pid" ] && alive "$program_pid"; then
        kill -KILL "$program_pid" 2>/dev/null || true
    fi
    if [ -n "$wm_pid" ] && alive "$wm_pid"; then kill -TERM "$wm_pid" 2>/dev/null || true; fi
    [ -z "$wm_home" ] || rm -rf "$wm_home"
    stop_weston
    if [ -n "$own_display" ]; then
        local pid
        for pid in $(guardian_pids); do kill -KILL "$pid" 2>/dev/null || true; done
        "$here/xserver.sh" stop "$own_display" || true
    fi
    rm -rf "$program_log" "$session_home"
}

screen_size() { xdpyinfo 2>/dev/null | awk '/dimensions:/ {print $2; exit}'; }

# wait_until SECONDS COMMAND...: true as soon as the command succeeds.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

size_is() { [ "$(screen_size)" = "$1" ]; }

expect_size() {
    wait_until 10 size_is "$1" || fail "$2: the X screen is $(screen_size), not $1"
    step "X screen is $1 ($2)"
}

# The title the desktop lists a screen under, by the short name the tests give
# it (in Basque, the language the tests choose on the cover); any other name is
# a title already.
window_title() {
    case $1 in
    Oharra) echo "Oharra / Aviso — Ozmaila" ;;
    Portada) echo "RCA ozmailen simuladorea / Simulador de sumadores RCA — Ozmaila" ;;
    Aukera) echo "RCA ozmailen simuladorea — Ozmaila" ;;
    Bitbat) echo "Bit bateko ozmaila — Ozmaila" ;;
    Form1) echo "n biteko ozmaila — Ozmaila" ;;
    *) echo "$1" ;;
    esac
}

# The shown top-level window of that screen or title (empty: any window of the
# program) whose size matches a pattern ("585x*"), or nothing.  xdotool's search
# finds nothing at all when a window is destroyed while it walks the tree (a
# screen being put away), so checks wait for a window rather than look once.
shown_window() {
    local id size found
    if [ -n "$1" ]; then
        found=$(xdotool search --onlyvisible --name "^$(window_title "$1")\$" 2>/dev/null)
    else
        found=$(xdotool search --onlyvisible --class '^ozmaila$' 2>/dev/null)
    fi
    for id in $found; do
        size=$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry:/ {print $2}')
        # shellcheck disable=SC2053 # a pattern
        if [ -z "${2:-}" ] || [[ $size == ${2:-} ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# The program's shown windows, "title WIDTHxHEIGHT" each, for a failure's message.
shown_windows() {
    local id
    for id in $(xdotool search --onlyvisible --class '^ozmaila$' 2>/dev/null); do
        echo "\"$(xdotool getwindowname "$id" 2>/dev/null)\" $(xdotool getwindowgeometry "$id" 2>/dev/null |
            awk '/Geometry:/ {print $2}')"
    done | paste -sd, -
}

# wait_window TITLE [WIDTHxHEIGHT]: prints the window id once it is shown (at that size).
wait_window() {
    local id deadline=$((SECONDS + 20))
    until id=$(shown_window "$@"); do
        [ $SECONDS -lt $deadline ] ||
            fail "window \"${1:-untitled}\" ${2:+at $2 }was not shown within 20 s (shown: $(shown_windows))"
        alive "$program_pid" || fail "the program ended while waiting for window \"$1\""
        sleep 0.1
    done
    # Let it finish painting before it is clicked.
    sleep 0.5
    echo "$id"
}

pointer_at() { xdotool getmouselocation 2>/dev/null | grep -q "^x:$1 y:$2 "; }

click() {
    # (xdotool's --sync waits for the pointer to move, which it never does when
    # it is already there.)
    xdotool mousemove "$1" "$2" && wait_until 5 pointer_at "$1" "$2" && xdotool click 1 ||
        fail "could not click at $1,$2"
    step "clicked at $1,$2"
}

# start_program PROGRAM [ARGUMENT...]
start_program() {
    # The shell around the tests may ask for the offscreen platform; the program
    # must be on the X server.
    # Emptied here, not by the child: a check that reads the log must never
    # see the last program's lines before the new one has started.
    : >"$program_log"
    QT_QPA_PLATFORM=xcb "$@" >"$program_log" 2>&1 &
    program_pid=$!
    step "program started ($program_pid)"
}

program_gone() { ! alive "$program_pid"; }
no_guardian() { [ -z "$(guardian_pids)" ]; }

# The program's process has ended and so has its guardian; sets exit_status.
expect_ended() {
    wait_until 10 program_gone || fail "$1: the program is still running"
    exit_status=0
    wait "$program_pid" 2>/dev/null || exit_status=$?
    program_pid=
    wait_until 10 no_guardian || fail "$1: its guardian is still running"
    step "no process of the program is left ($1; exit status $exit_status)"
}

# From the start at 800x600 to the cover at 1024x768; sets cover to its window id.
start_and_switch() {
    start_program "$1"
    wait_window Oharra 800x600 >/dev/null
    step "the notice is shown"
    click 400 428 # the notice's accept button
    expect_size 1024x768 "after accepting the notice"
    cover=$(wait_window Portada 1024x768) || exit 1
    step "the cover is shown"
    wait_gone Oharra
}

wm_running() { wmctrl -m >/dev/null 2>&1; }

# Openbox as the desktop's window manager, with its stock configuration and
# its files in a folder of its own.
start_window_manager() {
    wm_home=$(mktemp -d "${TMPDIR:-/tmp}/ozmaila-wm.XXXXXX")
    XDG_CONFIG_HOME=$wm_home XDG_CACHE_HOME=$wm_home XDG_DATA_HOME=$wm_home \
        openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$wm_home/log" 2>&1 &
    wm_pid=$!
    wait_until 10 wm_running || fail "openbox did not start: $(cat "$wm_home/log")"
    step "window manager: $(wmctrl -m | awk '/^Name:/ {print $2}')"
}

not_shown() { ! shown_window "$@" >/dev/null; }

# wait_gone TITLE [WIDTHxHEIGHT]: the window is no longer shown.
wait_gone() {
    wait_until 10 not_shown "$@" || fail "window \"${1:-untitled}\" ${2:+at $2 }is still shown"
}

# click_in WINDOW-ID X Y: a click at a point of a window, wherever it stands.
# (xdotool counts the window manager's frame twice.)
window_place() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $4}
                                         /Absolute upper-left Y/ {print x, $4}'
}

# The window stands on the screen, where it stood a fifth of a second ago (a
# window manager may still be placing a window it has just mapped or restored).
placed() {
    local before after
    before=$(window_place "$1")
    sleep 0.2
    after=$(window_place "$1")
    [ -n "$after" ] && [ "$before" = "$after" ] || return 1
    local x y width height
    read -r x y <<<"$after"
    read -r width height < <(screen_size | tr x ' ')
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ "$x" -lt "$width" ] && [ "$y" -lt "$height" ]
}

click_in() {
    wait_until 10 placed "$1" || fail "window $1 is not placed on the screen: $(window_place "$1")"
    local x y
    read -r x y < <(window_place "$1")
    click $((x + $2)) $((y + $3))
}

# The chooser and the chart by their size in pixels at 1024x768.
chooser_size=420x432
chart_size='585x*'
full_chart_size=585x433 # all eight rows: 6495 twips

# From the cover to the menu, in Basque (the pointer enlarges the flag first);
# sets menu to its window id.
to_menu() {
    click 511 298
    menu=$(wait_window Aukera 1024x768) || exit 1
    step "the menu is shown"
}

# The menu's n-bit button; sets chooser to the chooser's window id.
open_chooser() {
    click 512 548
    chooser=$(wait_window "" "$chooser_size") || exit 1
    step "the chooser is shown"
}

# The chooser's option for a width and its accept button; sets nbit to the
# n-bit screen's window id.
choose_bits() {
    click_in "$chooser" 158 $((88 + 16 * ($1 - 2)))
    click_in "$chooser" 210 324
    nbit=$(wait_window Form1 1024x768) || exit 1
    step "the n-bit screen is shown ($1 bits chosen)"
}

# The result row's header; sets chart to the chart's window id once it is
# shown (at that size).
open_chart() {
    click 450 660
    chart=$(wait_window "" "${1:-$chart_size}") || exit 1
    step "the chart is shown${1:+ at $1}"
}

# Block 4 of the n-bit screen; sets onebit to the one-bit screen's window id.
open_stage() {
    click 336 452
    onebit=$(wait_window Bitbat 1024x768) || exit 1
    step "the stage is shown in the one-bit screen"
}

# Screenshots of the whole X screen, kept with the test's session.
shots=$session_home/shots
mkdir -m 700 "$shots"

# take NAME: the whole screen's pixels now, the pointer moved off every
# control first.
take() {
    xdotool mousemove 3 3 && wait_until 5 pointer_at 3 3 || fail "could not move the pointer"
    xwd -root -silent >"$shots/$1.xwd" || fail "could not take a screenshot ($1)"
}

# settled NAME: two screenshots in a row, a fifth of a second apart, agree.
settled() {
    cp "$shots/$1.xwd" "$shots/$1.before.xwd" 2>/dev/null
    sleep 0.2
    take "$1"
    cmp -s "$shots/$1.xwd" "$shots/$1.before.xwd"
}

# shot NAME: the screen once it has finished painting.
shot() {
    rm -f "$shots/$1.xwd"
    wait_until 10 settled "$1" || fail "the screen did not settle within 10 s ($1)"
}

matches() {
    take "$1"
    cmp -s "$shots/$1.xwd" "$shots/$2.xwd"
}

# same NAME BEFORE WHAT: within a deadline the screen shows what it showed
# in the screenshot BEFORE (the window manager's raise and the repaint it
# causes may take a while on a loaded machine).
same() {
    wait_until 10 matches "$1" "$2" || fail "$3: the screen differs from before"
    step "$3: the screen is as it was"
}

raise() {
    wmctrl -i -a "$1" || fail "the window manager did not raise $2"
    step "the window manager raises $2"
}

expect_running() { alive "$program_pid" || fail "$1: the program has ended"; }

# expect_back_to TITLE WHAT: after WHAT, the screen TITLE shows again and the
# program runs on.
expect_back_to() {
    wait_until 10 shown_window "$1" 1024x768 >/dev/null || fail "$1 is not shown within 10 s after $2"
    not_shown Oharra || fail "$2 ended the program"
    expect_running "$2"
    step "$1 is shown again after $2"
}

# The restore notice, its button, the display size back and the program ended.
expect_restore_and_end() {
    wait_window Oharra 1024x768 >/dev/null
    step "the restore notice is shown ($1)"
    click 512 540
    expect_size 800x600 "$1"
    expect_ended "$1"
}

# On Wayland the program's requests to the compositor are in its log
# (WAYLAND_DEBUG=client): a window got its title, and a picture was given to
# some surface after that.
titled() { grep -qF "set_title(\"$(window_title "$1")\")" "$program_log"; }
painted() {
    awk -v title="set_title(\"$(window_title "$1")\")" 'index($0, title) {seen = 1}
        seen && /wl_surface@[0-9]*\.attach\(wl_buffer/ {found = 1; exit} END {exit !found}' "$program_log"
}

# start_weston WHAT WESTON-OPTION...: Weston, its socket in the test's runtime
# folder, ready for clients.
weston_ready() { [ -S "$XDG_RUNTIME_DIR/$weston_socket" ]; }
start_weston() {
    local what=$1
    shift
    weston --socket="$weston_socket" --idle-time=0 "$@" >"$session_home/weston.log" 2>&1 &
    weston_pid=$!
    trap cleanup EXIT
    trap 'exit 130' INT TERM HUP
    wait_until 20 weston_ready || fail "Weston did not start: $(tail -n 5 "$session_home/weston.log")"
    step "$what"
}

stop_weston() {
    if [ -n "$weston_pid" ] && alive "$weston_pid"; then
        kill -TERM "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    weston_pid=
}

# on_weston COMMAND...: the command as a client of Weston rather than of X.
on_weston() { env -u DISPLAY WAYLAND_DISPLAY="$weston_socket" "$@"; }

# The program on Weston, its requests to the compositor in its log.
start_program_on_weston() {
    : >"$program_log" # as in start_program
    env -u DISPLAY WAYLAND_DISPLAY="$weston_socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        "$1" >"$program_log" 2>&1 &
    program_pid=$!
    step "program started ($program_pid)"
}

# wait_shown NAME: on Weston, the window has its title and a picture.
wait_shown() {
    wait_until 20 painted "$1" || fail "no window \"$(window_title "$1")\" was shown"
    step "\"$(window_title "$1")\" is shown"
}

# A click at a point of a Weston output nested in X (at the X screen's top
# left).  Weston takes X pointer motion as relative: each move goes to the
# corner first.
point_at() {
    xdotool mousemove 0 0 && wait_until 5 pointer_at 0 0 &&
        xdotool mousemove "$1" "$2" && wait_until 5 pointer_at "$1" "$2" ||
        fail "could not move the pointer to $1,$2"
    sleep 0.2 # Weston handles the motion before the button
}
click_output() {
    point_at "$1" "$2"
    xdotool click 1 || fail "could not click at $1,$2"
    step "clicked at $1,$2"
}

# A screenshot of the Weston output (Weston started with --debug) to
# $session_home/shot.png; true once it is there.  $pixels is the screenshot
# reader, ozmaila-pixels.
shoot() {
    rm -f "$session_home"/wayland-screenshot*.png
    (cd "$session_home" && on_weston weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$session_home"/wayland-screenshot*.png "$session_home/shot.png" 2>/dev/null
}

# The colour of a point of the last screenshot: red, green and blue, 0 to 255.
colour_at() { "$pixels" "$session_home/shot.png" "$1" | awk 'NR == 2 {print $2, $3, $4}'; }
# The screens' orange to yellow background, not the panel's grey nor a black line.
background() { read -r r g b < <(colour_at "$1") && [ "$r" -gt 180 ] && [ "$b" -lt 150 ]; }
# The chooser's and the chart's circuit-board picture.
pale_green() { read -r r g b < <(colour_at "$1") && [ "$g" -gt "$r" ] && [ "$g" -gt 180 ]; }
dark() { read -r r g b < <(colour_at "$1") && [ $((r + g + b)) -lt 120 ]; }
