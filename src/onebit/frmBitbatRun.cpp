// The one-bit trainer's run as the screen shows it: every part follows from the
// run model's phase and the steps performed, each step draws its red segments
// over the wires, and each change shows the parts it touches in the order a
// screen reader has always heard of them.

#include "frmBitbat.h"

#include "circuit.h"

#include "screens/exerciseView.h"
#include "screens/valueLabel.h"
#include "winlayer/numbers.h"
#include "winlayer/palette.h"

using namespace circuit;

namespace {

QString str(const char *s) {
    return QString::fromLatin1(s);
}

// Locked inputs, a stage's, are shown in the order A, B, carry-in; the others
// in the circuit's.
constexpr OneBitRun::Input lockedOrder[] = {OneBitRun::Input::A, OneBitRun::Input::B,
                                            OneBitRun::Input::CarryIn};
constexpr OneBitRun::Input circuitOrder[] = {OneBitRun::Input::B, OneBitRun::Input::A,
                                             OneBitRun::Input::CarryIn};

} // namespace

RunAction frmBitbat::runAction() const {
    const bool exercise = oneBit.exercising();
    switch (oneBit.phase()) {
    case OneBitRun::Phase::Ready:
        break;
    case OneBitRun::Phase::Running:
        return RunAction::Pause;
    case OneBitRun::Phase::Paused:
        return RunAction::Resume;
    case OneBitRun::Phase::Done:
        return exercise ? RunAction::Next : RunAction::Clear;
    }
    return exercise ? RunAction::Check : RunAction::Add;
}

// An input of 1 has a border when a click set it; the marker stands on the
// truth-table row of the inputs, unseen in an exercise until its check.
// Inputs are unlocked before their values change and locked after.
void frmBitbat::showInputs() {
    const bool enabled = oneBit.inputsEnabled();
    const auto lock = [&] {
        for (const InputPlace &in : inputs)
            ctl(str(in.name)).setEnabled(enabled);
    };
    if (enabled)
        lock();
    for (OneBitRun::Input input : enabled ? circuitOrder : lockedOrder) {
        Control &bit = ctl(str(inputPlace(input).name));
        bit.setCaption(num::text(oneBit.input(input)));
        bit.setBorderStyle(oneBit.framed(input) ? 1 : 0);
    }
    if (!enabled)
        lock();
    showMarker();
    showExercise();
}

void frmBitbat::showMarker() {
    Control &marker = ctl(QStringLiteral("imgZirk"));
    marker.setTop(ctl(QStringLiteral("lblTaula3")).top() + rowPitch * oneBit.markedRow());
    marker.setVisible(oneBit.markerShown());
}

// The predictions can change until the check runs; the check marks them.
void frmBitbat::showExercise() {
    const bool on = oneBit.exercising();
    const Exercise &exercise = oneBit.exercise();
    exerciseView::showButton(ctl(exerciseView::button), oneBit.exerciseButtonShown(),
                             oneBit.exerciseButtonEnabled(), on);
    exerciseView::showScore(ctl(exerciseView::score), on, exercise.score());
    for (const PredictionPlace &p : predictions) {
        const int digit = int(p.digit);
        exerciseView::showPrediction(ctl(str(p.toggle)), on,
                                     on && oneBit.phase() == OneBitRun::Phase::Ready,
                                     on ? exercise.predicted(digit) : int16_t(0));
        exerciseView::showMark(ctl(str(p.mark)), exercise, digit, on);
    }
}

// A gate shows its output and its frame from its step on, and its picture
// blinks off for the step before.
void frmBitbat::showGates() {
    const FullAdderOutputs out = oneBit.outputs();
    for (const GatePlace &g : gates) {
        const bool shown = oneBit.gateShown(g.gate);
        showValueLabel(ctl(str(g.output)), shown, num::text(out.gate(g.gate)));
        ctl(str(g.frame)).setVisible(shown);
        ctl(str(g.picture)).setVisible(!oneBit.gateBlinking(g.gate));
    }
}

void frmBitbat::showOutputs() {
    const FullAdderOutputs out = oneBit.outputs();
    for (const Output &o : outputs) {
        const bool shown = oneBit.performed(o.step);
        ctl(str(o.ring)).setVisible(shown);
        showValueLabel(ctl(str(o.value)), shown, num::text(out.gate(o.from)));
    }
}

void frmBitbat::showRunButton() {
    runButton::show(ctl(QStringLiteral("cmdBatu")), runAction());
}

void frmBitbat::showSigns() {
    const bool underWay =
        oneBit.phase() == OneBitRun::Phase::Running || oneBit.phase() == OneBitRun::Phase::Paused;
    for (const Placed &sign : workSigns)
        ctl(str(sign.name)).setVisible(underWay);
}

void frmBitbat::showNavigation() {
    for (const char *icon : navigationIcons)
        ctl(str(icon)).setVisible(oneBit.navigationShown());
}

void frmBitbat::showReturn() {
    ctl(QStringLiteral("imgAurr2")).setVisible(oneBit.returnShown());
}

// The timer ticks while a run goes on, suspended while it is paused.
void frmBitbat::showTimer() {
    const OneBitRun::Phase phase = oneBit.phase();
    Control &timer = ctl(QStringLiteral("Timer1"));
    const bool underWay = phase == OneBitRun::Phase::Running || phase == OneBitRun::Phase::Paused;
    timer.setInterval(underWay ? OneBitRun::tickInterval : 0);
    timer.setEnabled(phase != OneBitRun::Phase::Paused);
}

void frmBitbat::showUnderWay() {
    showReturn();
    showTimer();
    showSigns();
    showInputs();
    showNavigation();
    showRunButton();
}

void frmBitbat::showStep(int step) {
    setDrawWidth(4);
    setDrawColor(qbColor(12));
    for (const Segment &s : segments)
        if (s.step == step)
            drawLine(s.x1, s.y1, s.x2, s.y2);
    showGates();
    showOutputs();
    if (oneBit.phase() == OneBitRun::Phase::Done)
        showEnded();
}

void frmBitbat::showEnded() {
    showMarker();
    showExercise();
    showRunButton();
    showSigns();
    showTimer();
    showReturn();
    showNavigation();
}

// The clear wipes what the run drew.  A load shows every part this way.
void frmBitbat::showCleared() {
    Refresh();
    showInputs();
    showOutputs();
    showGates();
    showRunButton();
    showSigns();
    showNavigation();
    showReturn();
    showTimer();
}

void frmBitbat::showStage() {
    showNavigation();
    showReturn();
    showRunButton(); // never an exercise's
}
