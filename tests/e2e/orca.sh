#!/usr/bin/env bash
# End to end with Orca itself: on a private D-Bus session with the
# accessibility bus, on a real X server, Orca runs with settings of the test's
# own and a speech server that only records, and what it would say is read
# from its debug file ("SPEECH OUTPUT" lines).  In Basque and in Spanish, from
# the keyboard alone: the notice's message as it shows, each screen's name as
# it appears before the control that has the focus, the cover's flags, an
# input toggled with the truth table's marked row, the run button's new names
# as a run starts, pauses, goes on and ends, a one-bit run's result, an
# exercise's outcome and score, an n-bit run's sum with OVERFLOW, the timing
# chart read cell by cell and put away, the clear followed by Tab and Escape,
# the step-mode toggle, each stage heard as it starts with the carry it
# received, a stage opened with its inputs, the restore notice at the end.
#
#   orca.sh PROGRAM
set -uo pipefail
# shellcheck source=private-bus.sh
source "$(dirname "$0")/private-bus.sh"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
program=${1:?usage: orca.sh PROGRAM}

# At 800x600 the notice asks to switch the display on each start.
start_xserver 800x600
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
# said_in_order FIRST THEN: since the mark, FIRST said and THEN after it.
said_in_order() {
    said_since | tr '\n' '|' | awk -v first="$1" -v then="$2" '
        { i = index($0, first); found = i && index(substr($0, i + length(first)), then) }
        END { exit !found }'
}
# screen_said SCREEN TEXT KEY...: the keys pressed, then the screen that
# appears says its name ("SCREEN frame") before the control that has the focus.
screen_said() {
    local screen="$1 frame" text=$2
    shift 2
    mark_speech
    xdotool key "$@" || fail "xdotool key $*"
    wait_until 20 said_in_order "$screen" "$text" ||
        fail "Orca did not say \"$screen\" before \"$text\"; it said: $(said_since | tr '\n' '|')"
    step "Orca said \"$screen\", then \"$text\""
}
# expect_said_once TEXT: said, and once only, by the time Orca says AFTER.
expect_said_once() {
    expect_said "$2"
    local times
    times=$(said_since | grep -cF -- "$1")
    [ "$times" -eq 1 ] || fail "Orca said \"$1\" $times times: $(said_since | tr '\n' '|')"
    step "Orca said \"$1\" once"
}

mark=0
expect_said "Screen reader on."

# language FLAG: one visit in the language of that flag, with its words.
language() {
    local flag=$1 menu one_bit n_bit input add stop go_on clear result bit chooser chart exit steps \
        chart_window time row home stage0 sum0 stage1 block1 exercise check outcome score
    if [ "$flag" = Euskara ]; then
        menu="RCA ozmailen simuladorea" one_bit="bit bateko ozmaila" n_bit="n biteko ozmaila"
        input="A sarrera" add=Batu
        stop=Gelditu go_on=Segi clear=Garbitu
        result="S batura: 1, Irteerako eramana: 0" bit=bit chooser="2 bitetakoa"
        chart="Emaitzak, denbora-diagrama" exit=Irten steps=PAUSOKA \
            chart_window=Denbora-diagrama time=Denbora \
            row="2. errenkada: C in 0, A 1, B 0, C out 0, S 1" home=Hasiera \
            stage0="Etapa 0: A 1, B 1, sarrerako eramana 0" sum0="Etapa 0, batura 0, eramana 1" \
            stage1="Etapa 1: A 0, B 0, sarrerako eramana 1" block1="Etapa 1, batura 1"
        exercise=Ariketa check=Egiaztatu outcome="2 zifratik" score="Zuzen: "
    else
        menu="Simulador de sumadores RCA" one_bit="sumador de un bit" n_bit="sumador de n bits"
        input="Entrada A" add=Sumar
        stop=Parar go_on=Seguir clear=Limpiar
        result="Suma S: 1, Acarreo de salida: 0" bit=bit chooser="de 2 bits"
        chart="Resultados, cronograma" exit=Salir steps="A PASOS" \
            chart_window=Cronograma time=Tiempo \
            row="Fila 2: C in 0, A 1, B 0, C out 0, S 1" home=Inicio \
            stage0="Etapa 0: A 1, B 1, acarreo de entrada 0" sum0="Etapa 0, suma 0, acarreo 1" \
            stage1="Etapa 1: A 0, B 0, acarreo de entrada 1" block1="Etapa 1, suma 1"
        exercise=Ejercicio check=Comprobar outcome="de 2 cifras correctas" score="Correctas: "
    fi
    # The notice, read as a dialog with its message, once; Enter switches.
    mark_speech
    start_program "$program"
    expect_said "OHARRA / AVISO dialog"
    expect_said_once "$switch_message" "Onartu / Aceptar push button"
    screen_said "$cover_title" "Euskara push button" Return
    expect_size 1024x768 "after Enter on the notice"
    cover=$(wait_window Portada 1024x768) || exit 1
    xdotool windowfocus --sync "$cover" || fail "could not focus the cover"
    tab_to "$flag push button"
    # The menu starts on its first control.
    screen_said "$menu" "$one_bit push button" space

    # The one-bit trainer: an input toggled, a run's result.
    screen_said "$one_bit" "check box not checked" space
    tab_to "$input check box"
    key_said "checked" space
    expect_said "$row"
    # The run button says what it does next as it changes, focused.
    tab_to "$add push button"
    key_said "$stop push button" space
    key_said "$go_on push button" space
    key_said "$stop push button" space
    expect_said "$clear push button"
    expect_said "$result"
    # An exercise checked: how the predictions did, then the score.
    tab_to "$exercise check box"
    key_said "checked" space
    tab_to "$check push button"
    mark_speech
    xdotool key space || fail "xdotool key space"
    expect_said "$outcome"
    expect_said "$score"
    expect_said " / 1" # the first exercise checked
    key_said "$one_bit push button" Escape

    # The n-bit trainer at 2 bits: 3 + 1 overflows.
    tab_to "$n_bit push button"
    key_said "$chooser" space
    # The trainer starts on its first control.
    screen_said "$n_bit" "$steps push button" Return
    for b in "A $bit 0" "A $bit 1" "B $bit 0"; do
        tab_to "$b check box"
        key_said "checked" space
    done
    tab_to "$add push button"
    key_said "3 + 1 = 4, OVERFLOW" space

    # The timing chart as a table: it opens on its first cell (Orca reads the
    # row), Down reads the next row to its last cell, Right one cell; Escape
    # goes back to the control that had the focus.
    tab_to "$chart push button"
    key_said "$chart_window" space
    expect_said "$time 2."
    key_said "$time 4." Down
    expect_said "C1 1."
    key_said "S0 0." Right
    key_said "S1 0." Right
    key_said "$chart push button" Escape

    # The clear: the run button says its new name and keeps the keyboard, Tab
    # goes on to the next control and Escape brings the menu back.
    tab_to "$clear push button"
    key_said "$add push button" space
    key_said "$home push button" Tab
    key_said "$n_bit push button" Escape

    # Step by step at 2 bits, 1 + 1: the mode button says the new mode, each
    # stage its inputs as it starts and its sum and carry as it ends, the carry
    # heard going into the next stage.
    key_said "$chooser" space
    key_said "$steps push button" Return
    key_said "NORMAL push button" space
    for b in "A $bit 0" "B $bit 0"; do
        tab_to "$b check box"
        key_said "checked" space
    done
    tab_to "$go_on push button"
    xdotool key space || fail "xdotool key space" # the start
    key_said "$stage0" space
    key_said "$sum0" space
    key_said "$stage1" space
    key_said "1 + 1 = 2" space

    # A stage opened says which it is and its inputs; Escape returns.
    tab_to "$block1"
    key_said "$stage1" space
    key_said "$block1" Escape

    # The exit, then the restore notice read as the first one was.
    tab_to "$exit push button"
    mark_speech
    xdotool key space || fail "xdotool key space"
    expect_said_once "$restore_message" "Onartu / Aceptar push button"
    xdotool key Return || fail "xdotool key Return"
    expect_size 800x600 "after the restore notice"
    expect_ended "after the exit icon and the restore notice, from the keyboard"
    [ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
}
cover_title="RCA OZMAILEN SIMULADOREA / SIMULADOR DE SUMADORES RCA"
switch_message="1024X768 ko resoluziora aldatuko da pantaila / La pantalla se cambiará a la resolución de 1024X768"
restore_message="Lehengo resoluzioa berreskuratuko da ondoren / A continuación se recuperará la resolución anterior"

language Euskara
language Español
echo "$test_name: passed"
