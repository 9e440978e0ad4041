// The one-bit trainer's run as the screen shows it: everything follows from
// the run model's phase and the steps performed, and each step draws its red
// segments over the wires.

#include "frmBitbat.h"

#include "circuit.h"

#include "winlayer/numbers.h"
#include "winlayer/palette.h"

using namespace circuit;

namespace {
QString str(const char *s) {
    return QString::fromLatin1(s);
}
} // namespace

RunAction frmBitbat::runAction() const {
    switch (oneBit.phase()) {
    case OneBitRun::Phase::Ready:
        break;
    case OneBitRun::Phase::Running:
        return RunAction::Pause;
    case OneBitRun::Phase::Paused:
        return RunAction::Resume;
    case OneBitRun::Phase::Done:
        return RunAction::Clear;
    }
    return RunAction::Add;
}

void frmBitbat::drawStep(int step) {
    setDrawWidth(4);
    setDrawColor(qbColor(12));
    for (const Segment &s : segments)
        if (s.step == step)
            drawLine(s.x1, s.y1, s.x2, s.y2);
}

void frmBitbat::showRun() {
    using Phase = OneBitRun::Phase;
    const Phase phase = oneBit.phase();
    const bool underWay = phase == Phase::Running || phase == Phase::Paused;
    // The clear wipes what the run drew.
    if (phase == Phase::Ready && !drawing().isEmpty())
        Refresh();
    for (const InputPlace &in : inputs) {
        Control &bit = ctl(str(in.name));
        bit.setCaption(num::text(oneBit.input(in.input)));
        bit.setBorderStyle(oneBit.framed(in.input) ? 1 : 0);
        bit.setEnabled(oneBit.inputsEnabled());
    }
    ctl(QStringLiteral("imgZirk"))
        .setTop(ctl(QStringLiteral("lblTaula3")).top() + rowPitch * oneBit.markedRow());

    const FullAdderOutputs out = oneBit.outputs();
    for (const GatePlace &g : gates) {
        const bool shown = oneBit.gateShown(g.gate);
        ctl(str(g.picture)).setVisible(!oneBit.gateBlinking(g.gate));
        ctl(str(g.frame)).setVisible(shown);
        Control &value = ctl(str(g.output));
        value.setCaption(num::text(shown ? out.gate(g.gate) : 0));
        value.setVisible(shown);
    }
    for (const Output &o : outputs) {
        const bool shown = oneBit.performed(o.step);
        ctl(str(o.ring)).setVisible(shown);
        Control &value = ctl(str(o.value));
        value.setCaption(num::text(shown ? out.gate(o.from) : 0));
        value.setVisible(shown);
    }

    showRunButton(ctl(QStringLiteral("cmdBatu")), runAction(), basque());
    for (const Placed &sign : workSigns)
        ctl(str(sign.name)).setVisible(underWay);
    for (const char *icon : navigationIcons)
        ctl(str(icon)).setVisible(oneBit.navigationShown());
    ctl(QStringLiteral("imgAurr2")).setVisible(oneBit.returnShown());
    Control &timer = ctl(QStringLiteral("Timer1"));
    timer.setInterval(underWay ? OneBitRun::tickInterval : 0);
    timer.setEnabled(phase != Phase::Paused);
}
