// The one-bit trainer's run: the run button's start, pause, resume and clear,
// and the thirteen steps of the animation, one per tick.

#include "frmBitbat.h"

#include "circuit.h"

#include "app/program.h"
#include "winlayer/numbers.h"
#include "winlayer/palette.h"

using namespace circuit;

namespace {
QString str(const char *s) {
    return QString::fromLatin1(s);
}
} // namespace

void frmBitbat::cmdBatu_Click() {
    switch (runAction()) {
    case RunAction::Clear:
        clearRun();
        break;
    case RunAction::Resume:
        showRun(RunAction::Stop);
        ctl(QStringLiteral("Timer1")).setEnabled(true);
        break;
    case RunAction::Stop:
        showRun(RunAction::Resume);
        ctl(QStringLiteral("Timer1")).setEnabled(false);
        break;
    case RunAction::Add:
        startRun();
        break;
    }
}

void frmBitbat::startRun() {
    Control &back = ctl(QStringLiteral("imgAurr2"));
    DrillDownRun = num::flag(back.visible());
    if (back.visible())
        back.setVisible(false);
    AnimStep = 0;
    ctl(QStringLiteral("Timer1")).setInterval(500);
    for (const Placed &sign : workSigns)
        ctl(str(sign.name)).setVisible(true);
    for (const Placed &in : inputs)
        ctl(str(in.name)).setEnabled(false);
    for (const char *icon : navigation)
        ctl(str(icon)).setVisible(false);
    Control &button = ctl(QStringLiteral("cmdBatu"));
    button.setFontSize(12);
    button.setFontBold(true);
    showRun(RunAction::Stop);
}

void frmBitbat::Timer1_Timer() {
    setDrawWidth(4);
    setDrawColor(qbColor(12));
    for (const Segment &s : segments)
        if (s.step == AnimStep)
            drawLine(s.x1, s.y1, s.x2, s.y2);
    bool beep = false;
    for (const Gate &g : gates) {
        if (g.step == AnimStep + 1) // the gate blinks: hidden for one step
            ctl(str(g.picture)).setVisible(false);
        if (g.step != AnimStep)
            continue;
        const int32_t x = num::int16(ctl(str(g.in1)).caption());
        const int32_t y = num::int16(ctl(str(g.in2)).caption());
        Control &out = ctl(str(g.output));
        if (g.op(x, y) != 0)
            out.setCaption(QStringLiteral("1"));
        out.setVisible(true);
        ctl(str(g.frame)).setVisible(true);
        ctl(str(g.picture)).setVisible(true);
        beep = true;
    }
    if (beep)
        program().Beep();
    for (const Output &o : outputs) {
        if (o.step != AnimStep)
            continue;
        ctl(str(o.ring)).setVisible(true);
        Control &value = ctl(str(o.value));
        value.setCaption(ctl(str(o.from)).caption());
        value.setVisible(true);
    }
    if (AnimStep == lastStep)
        endRun();
    AnimStep = static_cast<int16_t>(AnimStep + 1);
}

void frmBitbat::endRun() {
    Control &button = ctl(QStringLiteral("cmdBatu"));
    button.setFontSize(12);
    button.setFontBold(true);
    showRun(RunAction::Clear);
    for (const Placed &sign : workSigns)
        ctl(str(sign.name)).setVisible(false);
    button.setEnabled(true);
    ctl(QStringLiteral("Timer1")).setInterval(0);
    if (DrillDownRun == -1) {
        ctl(QStringLiteral("imgAurr2")).setVisible(true);
    } else {
        for (const char *icon : navigation)
            ctl(str(icon)).setVisible(true);
    }
}

void frmBitbat::clearRun() {
    for (const Placed &in : inputs)
        ctl(str(in.name)).setEnabled(true);
    Refresh();
    for (const Placed &in : inputs) {
        Control &bit = ctl(str(in.name));
        bit.setCaption(QStringLiteral("0"));
        bit.setBorderStyle(0);
    }
    for (const Output &o : outputs) {
        ctl(str(o.ring)).setVisible(false);
        ctl(str(o.value)).setVisible(false);
    }
    for (const Gate &g : gates)
        ctl(str(g.frame)).setVisible(false);
    for (const Gate &g : gates) {
        Control &out = ctl(str(g.output));
        out.setVisible(false);
        out.setCaption(QStringLiteral("0"));
    }
    Control &button = ctl(QStringLiteral("cmdBatu"));
    button.setFontSize(36);
    button.setFontBold(false);
    showRun(RunAction::Add);
    markInputsRow();
}
