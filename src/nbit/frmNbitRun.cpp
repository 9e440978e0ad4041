// The n-bit trainer's run as the screen shows it: the buttons, the operands and
// readouts, the blocks, wires and carries each stage lights, and the result
// row, all following from the ripple run model.

#include "frmNbit.h"

#include "nbitNames.h"

#include "stagemap.h"
#include "winlayer/numbers.h"
#include "winlayer/palette.h"

#include <QSet>

using namespace nbit;

namespace {

const QColor red(255, 0, 0);

// The mode button offers the mode it switches to.
QString modeButtonCaption(RippleRun::Mode mode, bool basque) {
    return mode == RippleRun::Mode::StepByStep ? QStringLiteral("NORMAL")
                                               : Words{"PAUSOKA", "A PASOS"}.in(basque);
}

} // namespace

RunAction frmNbit::runAction() const {
    if (ripple.phase() == RippleRun::Phase::Done)
        return RunAction::Clear;
    return ripple.mode() == RippleRun::Mode::StepByStep ? RunAction::Resume : RunAction::Add;
}

void frmNbit::showRun() {
    showButtons();
    showOperands();
    showStages();
    showWires();
    showResultRow();
}

// A normal run leaves the add button disabled until its end; no run leaves
// the icons or the mode button to be pressed.
void frmNbit::showButtons() {
    const bool running = ripple.phase() == RippleRun::Phase::Running;
    Control &mode = ctl(QStringLiteral("cmdPausoka"));
    mode.setCaption(modeButtonCaption(ripple.mode(), basque()));
    mode.setEnabled(ripple.phase() == RippleRun::Phase::Ready);
    Control &batu = ctl(QStringLiteral("cmdBatu"));
    showRunButton(batu, runAction(), basque());
    batu.setEnabled(!ripple.ticking());
    for (const QString &sign : workSigns)
        ctl(sign).setVisible(running);
    for (const QString &icon : icons)
        ctl(icon).setVisible(!running);
    ctl(QStringLiteral("Timer1")).setInterval(ripple.ticking() ? RippleRun::tickInterval : 0);
}

// An operand bit of 1 has a border; the sum is blue with the word OVERFLOW
// beside it when it is more than the width holds.
void frmNbit::showOperands() {
    using Operand = RippleRun::Operand;
    for (int b = 1; b <= nbit::blocks; ++b)
        for (const OperandBits &operand : operandBits) {
            Control &bit = ctl(named(QLatin1String(operand.base), b));
            const int16_t value = ripple.bit(operand.operand, b);
            bit.setCaption(num::text(value));
            bit.setBorderStyle(value != 0 ? 1 : 0);
            bit.setEnabled(ripple.bitsEnabled());
        }
    ctl(QStringLiteral("lblHamartarA")).setCaption(num::text(ripple.value(Operand::A)));
    ctl(QStringLiteral("lblHamartarB")).setCaption(num::text(ripple.value(Operand::B)));
    Control &sum = ctl(QStringLiteral("lblHamartarS"));
    sum.setCaption(num::text(ripple.sum()));
    sum.setForeColor(qbColor(ripple.overflow() ? 9 : 13));
    ctl(QStringLiteral("lblOverflow")).setVisible(ripple.overflow());
}

// A block hides while its stage works and comes back lit with its sum; the
// carry it gives shows beside the wire it takes, light blue for a carry of 1
// out of the adder.
void frmNbit::showStages() {
    const int w = ripple.width();
    for (int b = 1; b <= nbit::blocks; ++b) {
        const RippleRun::BlockLook look = ripple.blockLook(b);
        const auto stage = ripple.stageOfBlock(b);
        const bool lit = look == RippleRun::BlockLook::Lit;
        const QString sum = lit ? num::text(stage->sum) : QString();
        Control &label = ctl(named("lblBatura", b)), &shape = ctl(named("shpBatura", b));
        label.setVisible(stage && look != RippleRun::BlockLook::Hidden);
        shape.setVisible(label.visible());
        label.setEnabled(ripple.blocksEnabled());
        label.setCaption(lit ? blockPrefix(stage->bit) + sum : blockCaption);
        label.setForeColor(qbColor(lit ? 12 : 0));
        shape.setBorderColor(qbColor(lit ? 9 : 0));
        shape.setBorderWidth(lit ? 6 : 4);
        ctl(named("lblBatura", b) + '0').setCaption(lit ? sumPrefix(stage->bit) + sum : QString());
    }
    const QString carryOut = routeOf(w, blockOf(w, w - 1)).label;
    for (const CarryRoute &route : carryRoutes()) {
        const auto stage = ripple.stageOfBlock(route.from);
        const bool given = stage && stage->computed && route.to == carryDestination(w, route.from);
        Control &carry = ctl(route.label);
        carry.setVisible(given);
        carry.setCaption(num::text(given ? stage->carry : 0));
        carry.setForeColor(route.label == carryOut && ripple.carryOutMarked() ? qbColor(9) : red);
    }
}

// Step 0 lights every operand wire, whatever its bit, the carry-in wire of the
// least significant block, and the wire into block 8 at every width, hidden or
// not; each stage then lights its sum's wire and the path of its carry.
void frmNbit::showWires() {
    const int w = ripple.width();
    QSet<QString> lit;
    const auto light = [&lit](const QStringList &lines) {
        for (const QString &line : lines)
            lit.insert(line);
    };
    if (ripple.inputsLit()) {
        for (int b = 1; b <= nbit::blocks; ++b) {
            light(withHead(named("lnA", b)));
            light(withHead(named("lnB", b)));
        }
        light(carryInOf(nbit::maxWidth).wires);
        light(carryInOf(w).wires);
    }
    for (int k = 1; k <= w; ++k)
        if (const RippleRun::Stage stage = ripple.stage(k); stage.computed) {
            light(withHead(named("lnBatura", stage.block)));
            light(routeOf(w, stage.block).wires);
        }
    for (Control *c : controls())
        if (c->kind() == Kind::Line) {
            const bool on = lit.contains(c->name());
            c->setBorderColor(qbColor(on ? 12 : 0));
            c->setBorderWidth(on ? 4 : 1);
        }
}

// The time, the sum digits, the carries and, in the digit after the sums (the
// overflow digit at 8 bits), the carry out of the adder, blue below 8 bits.
void frmNbit::showResultRow() {
    const int w = ripple.width();
    ctl(QStringLiteral("lblDenb")).setCaption(num::text(ripple.timeShown()));
    for (int j = 0; j < nbit::blocks; ++j)
        if (j != w)
            ctl(named("lblS", j)).setCaption(j < w ? ripple.resultSum(j) : QString());
    for (int k = 1; k <= nbit::blocks; ++k)
        ctl(named("lblC", k)).setCaption(k <= w ? ripple.resultCarry(k) : QString());
    Control &out = ctl(overflowDigit(w));
    out.setCaption(ripple.resultCarry(w));
    if (w < nbit::maxWidth)
        out.setForeColor(qbColor(ripple.stage(w).computed ? 9 : 13));
}
