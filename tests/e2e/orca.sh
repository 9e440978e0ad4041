#!/usr/bin/env bash
# End to end with Orca itself: on a private D-Bus session with the
# accessibility bus, on a real X server, Orca runs with settings of the test's
# own and a speech server that only records, and what it would say is read
# from its debug file ("SPEECH OUTPUT" lines).  In Basque and in Spanish, from
# the keyboard alone: the cover's flags, an input toggled, a one-bit run's
# result, an n-bit run's sum with OVERFLOW, the timing chart and back.
#
#   orca.sh PROGRAM
set -uo pipefail
# shellcheck source=private-bus.sh
source "$(dirname "$0")/private-bus.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: orca.sh PROGRAM}

start_xserver 1024x768
start_accessibility_bus
orca_home=$(mktemp -d "${TMPDIR:-/tmp}/ozmaila-orca.XXXXXX")
orca_log=$orca_home/debug.log
orca_pid=
stop_all() {
    if [ -n "$orca_pid" ]; then
        kill "$orca_pid" 2>/dev/null
        wait "$orca_pid" 2>/dev/null
    fi
    stop_accessibility_bus
    rm -rf "$orca_home"
    cleanup
}
trap stop_all EXIT
cp "$here/orca/recordingspeech.py" "$here/orca/user-settings.conf" "$orca_home/"
# Orca's own words in English; the program's in the language chosen.
LANG=C.UTF-8 /usr/bin/python3 "$here/orca/run-orca.py" -u "$orca_home" \
    --debug-file "$orca_log" >"$orca_home/orca.out" 2>&1 &
orca_pid=$!

# What Orca said, a line for each utterance.
spoken() {
    grep -a 'SPEECH OUTPUT' "$orca_log" 2>/dev/null |
        sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/'{'established.*//" -e "s/'[^']*$//"
}
# What Orca said after the mark.
said_since() { spoken | tail -n +$((mark + 1)); }
mark_speech() { mark=$(spoken | wc -l); }
heard() { said_since | grep -qF -- "$1"; }
# expect_said TEXT: Orca says it (within one line) before the deadline.
expect_said() {
    wait_until 20 heard "$1" ||
        fail "Orca did not say \"$1\"; it said: $(said_since | tr '\n' '|')"
    step "Orca said \"$1\""
}
# key_said TEXT KEY...: the keys pressed, then the text said.
key_said() {
    local text=$1
    shift
    mark_speech
    xdotool key "$@" || fail "xdotool key $*"
    expect_said "$text"
}
# tab_to TEXT: Tab until Orca says the text.
tab_to() {
    local i
    for i in $(seq 40); do
        mark_speech
        xdotool key Tab || fail "xdotool key Tab"
        wait_until 5 said_something || fail "Orca said nothing after Tab"
        if heard "$1"; then
            step "Tab reached \"$1\""
            return
        fi
    done
    fail "Tab never reached \"$1\""
}
said_something() { [ -n "$(said_since)" ]; }

mark=0
expect_said "Screen reader on."

# language FLAG: one visit in the language of that flag, with its words.
language() {
    local flag=$1 one_bit n_bit input add result bit chooser chart exit steps chart_window
    if [ "$flag" = Euskara ]; then
        one_bit="bit bateko ozmaila" n_bit="n biteko ozmaila" input="A sarrera" add=Batu
        result="S batura: 1, Irteerako eramana: 0" bit=bit chooser="2 bitetakoa"
        chart="Emaitzak, denbora-diagrama" exit=Irten steps=PAUSOKA \
            chart_window=Denbora-diagrama
    else
        one_bit="sumador de un bit" n_bit="sumador de n bits" input="Entrada A" add=Sumar
        result="Suma S: 1, Acarreo de salida: 0" bit=bit chooser="de 2 bits"
        chart="Resultados, cronograma" exit=Salir steps="A PASOS" \
            chart_window=Cronograma
    fi
    mark_speech
    start_program "$program"
    cover=$(wait_window Portada 1024x768) || exit 1
    expect_said "RCA OZMAILEN SIMULADOREA / SIMULADOR DE SUMADORES RCA frame"
    xdotool windowfocus --sync "$cover" || fail "could not focus the cover"
    tab_to "$flag push button"
    # The menu starts on its first control.
    key_said "$one_bit push button" space

    # The one-bit trainer: an input toggled, a run's result.
    key_said "check box not checked" space
    tab_to "$input check box"
    key_said "checked" space
    tab_to "$add push button"
    key_said "$result" space
    key_said "$one_bit push button" Escape

    # The n-bit trainer at 2 bits: 3 + 1 overflows.
    tab_to "$n_bit push button"
    key_said "$chooser" space
    # The trainer starts on its first control.
    key_said "$steps push button" Return
    for b in "A $bit 0" "A $bit 1" "B $bit 0"; do
        tab_to "$b check box"
        key_said "checked" space
    done
    tab_to "$add push button"
    key_said "3 + 1 = 4, OVERFLOW" space

    # The timing chart, and Escape back to the control that had the focus.
    tab_to "$chart push button"
    key_said "$chart_window" space
    key_said "$chart push button" Escape

    tab_to "$exit push button"
    xdotool key space
    expect_ended "after the exit icon pressed from the keyboard"
    [ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
}

language Euskara
language Español
echo "$test_name: passed"
