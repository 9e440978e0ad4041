// The n-bit trainer's run as the screen shows it: the buttons, the operands and
// readouts, the blocks, wires and carries each stage lights, and the result
// row, all following from the ripple run model.  Each change shows the parts
// it touches in the order a screen reader has always heard of them.

#include "frmNbit.h"

#include "nbitNames.h"

#include "model/rippleRun.h"
#include "screens/exerciseView.h"
#include "screens/valueLabel.h"
#include "stagemap.h"
#include "winlayer/numbers.h"
#include "winlayer/palette.h"

#include <QSet>

using namespace nbit;

namespace {

const QColor red(255, 0, 0);

} // namespace

QString nbit::modeButtonCaption(RippleRun::Mode mode) {
    if (mode == RippleRun::Mode::StepByStep) {
        //: The mode button in step-by-step mode: a press makes the run go at its own pace.
        return frmNbit::tr("NORMAL");
    }
    //: The mode button in normal mode: a press makes the run go step by step.
    return frmNbit::tr("PAUSOKA");
}

RunAction frmNbit::runAction() const {
    if (ripple.phase() == RippleRun::Phase::Done)
        return ripple.exercising() ? RunAction::Next : RunAction::Clear;
    if (ripple.exercising())
        return RunAction::Check;
    return ripple.mode() == RippleRun::Mode::StepByStep ? RunAction::Resume : RunAction::Add;
}

// No run leaves the mode to be switched; an exercise runs in normal mode.
void frmNbit::showMode() {
    Control &mode = ctl(QStringLiteral("cmdPausoka"));
    mode.setCaption(modeButtonCaption(ripple.mode()));
    mode.setEnabled(ripple.phase() == RippleRun::Phase::Ready && !ripple.exercising());
}

void frmNbit::showRunButton() {
    runButton::show(ctl(QStringLiteral("cmdBatu")), runAction());
}

// A normal run leaves the add button to the timer until its end.
void frmNbit::showAddEnabled() {
    ctl(QStringLiteral("cmdBatu")).setEnabled(!ripple.ticking());
}

void frmNbit::showSigns() {
    for (const QString &sign : workSigns)
        ctl(sign).setVisible(ripple.phase() == RippleRun::Phase::Running);
}

void frmNbit::showIcons() {
    for (const QString &icon : icons)
        ctl(icon).setVisible(ripple.phase() != RippleRun::Phase::Running);
}

void frmNbit::showTimer() {
    ctl(QStringLiteral("Timer1")).setInterval(ripple.ticking() ? RippleRun::tickInterval : 0);
}

// An operand bit of 1 has a border.
void frmNbit::showBits(int block) {
    for (const OperandBits &operand : operandBitsInBlock) {
        Control &bit = ctl(named(QLatin1String(operand.base), block));
        const int16_t value = ripple.bit(operand.operand, block);
        bit.setEnabled(ripple.bitsEnabled());
        bit.setCaption(num::text(value));
        bit.setBorderStyle(value != 0 ? 1 : 0);
    }
}

// The sum is blue with the word OVERFLOW beside it when it is more than the
// width holds.  An exercise shows neither before its check.
void frmNbit::showReadouts() {
    using Operand = RippleRun::Operand;
    ctl(QStringLiteral("lblHamartarA")).setCaption(num::text(ripple.value(Operand::A)));
    ctl(QStringLiteral("lblHamartarB")).setCaption(num::text(ripple.value(Operand::B)));
    Control &sum = ctl(QStringLiteral("lblHamartarS"));
    const bool shown = ripple.sumShown(), overflow = shown && ripple.overflow();
    sum.setCaption(shown ? num::text(ripple.sum()) : QStringLiteral("?"));
    ctl(QStringLiteral("lblOverflow")).setVisible(overflow);
    sum.setForeColor(qbColor(overflow ? 9 : 13));
}

// A prediction stands over its digit until the run fills it in, and can
// change until the check starts; the check marks every digit.
void frmNbit::showExercise() {
    const bool on = ripple.exercising();
    const Exercise &exercise = ripple.exercise();
    const int w = ripple.width();
    exerciseView::showButton(ctl(exerciseView::button), true,
                             ripple.phase() != RippleRun::Phase::Running, on);
    exerciseView::showScore(ctl(exerciseView::score), on, exercise.score());
    for (const QString &digit : predictableDigits) {
        const auto d = on ? predictedDigit(predictionOf(digit)) : std::nullopt;
        const bool filled = d && !digitText(digit).isEmpty();
        exerciseView::showPrediction(ctl(predictionOf(digit)), d && !filled,
                                     ripple.phase() == RippleRun::Phase::Ready,
                                     d ? exercise.predicted(*d) : int16_t(0));
        exerciseView::showMark(ctl(markOf(digit)), exercise, d.value_or(w + 1), d.has_value());
    }
}

// A block hides while its stage works and comes back lit with its sum.
void frmNbit::showBlock(int block) {
    const RippleRun::BlockLook look = ripple.blockLook(block);
    const auto stage = ripple.stageOfBlock(block);
    const bool lit = look == RippleRun::BlockLook::Lit;
    const QString sum = lit ? num::text(stage->sum) : QString();
    Control &label = ctl(named("lblBatura", block)), &shape = ctl(named("shpBatura", block));
    const bool shown = stage && look != RippleRun::BlockLook::Hidden;
    label.setVisible(shown);
    shape.setVisible(shown);
    shape.setBorderColor(qbColor(lit ? 9 : 0));
    shape.setBorderWidth(lit ? 6 : 4);
    label.setCaption(lit ? blockPrefix(stage->bit) + sum : blockCaption);
    ctl(named("lblBatura", block) + '0').setCaption(lit ? sumPrefix(stage->bit) + sum : QString());
    label.setForeColor(qbColor(lit ? 12 : 0));
    label.setEnabled(ripple.blocksEnabled());
}

// The digit after the sums takes the carry out of the adder, in blue; at 8
// bits the overflow digit does.
QString frmNbit::digitText(const QString &digit) const {
    const int w = ripple.width();
    if (digit == QLatin1String("lblOv"))
        return w == nbit::maxWidth ? ripple.resultCarry(w) : QString();
    const int n = digit.mid(4).toInt();
    if (digit.startsWith(QLatin1String("lblC")))
        return n <= w ? ripple.resultCarry(n) : QString();
    return n < w ? ripple.resultSum(n) : n == w ? ripple.resultCarry(w) : QString();
}

void frmNbit::showDigit(const QString &digit) {
    ctl(digit).setCaption(digitText(digit));
}

void frmNbit::showOverflowDigit() {
    const int w = ripple.width();
    showDigit(overflowDigit(w));
    if (w < nbit::maxWidth)
        ctl(overflowDigit(w)).setForeColor(qbColor(ripple.stage(w).computed ? 9 : 13));
}

void frmNbit::showResultRow() {
    const QString out = overflowDigit(ripple.width());
    for (const QString &digit : resultDigits())
        digit == out ? showOverflowDigit() : showDigit(digit);
}

// A carry shows beside the wire it takes, light blue for a carry of 1 out of
// the adder.
void frmNbit::showCarry(const QString &label) {
    const int w = ripple.width();
    for (const CarryRoute &route : carryRoutes()) {
        if (route.label != label)
            continue;
        const auto stage = ripple.stageOfBlock(route.from);
        const bool given = stage && stage->computed && route.to == carryDestination(w, route.from);
        Control &carry = ctl(label);
        showValueLabel(carry, given, given ? num::text(stage->carry) : QString());
        const bool out = label == routeOf(w, blockOf(w, w - 1)).label;
        carry.setForeColor(out && ripple.carryOutMarked() ? qbColor(9) : red);
    }
}

void frmNbit::showCarries() {
    for (const QString &label : carryLabels())
        showCarry(label);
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

void frmNbit::showTime() {
    ctl(QStringLiteral("lblDenb")).setCaption(num::text(ripple.timeShown()));
}

void frmNbit::showStarted() {
    showMode();
    showExercise();
    for (int b = 1; b <= nbit::blocks; ++b)
        showBlock(b);
    showIcons();
    showAddEnabled();
    showTimer();
    showSigns();
    for (int b = 1; b <= nbit::blocks; ++b)
        showBits(b);
}

// Step 0 lights the input wires; stage k hides its block at step 2k - 1 and
// at step 2k shows it lit, its digits, its wires and its carry.
void frmNbit::showStep(int kont) {
    const int w = ripple.width();
    if (kont == 0) {
        showWires();
    } else if (kont <= 2 * w) {
        const int stage = (kont + 1) / 2, block = blockOf(w, stage - 1);
        showBlock(block);
        if (kont % 2 == 0) {
            showDigit(named("lblS", stage - 1));
            showDigit(named("lblC", stage));
            showWires();
            showCarry(routeOf(w, block).label);
            if (stage == w)
                showOverflowDigit();
            showExercise();
        }
    }
    if (ripple.phase() == RippleRun::Phase::Done)
        showEnded();
    showTime();
}

void frmNbit::showEnded() {
    showReadouts();
    showExercise();
    showRunButton();
    showSigns();
    showAddEnabled();
    showIcons();
    for (int b = 1; b <= nbit::blocks; ++b)
        showBlock(b);
    showTimer();
}

// A load shows every part this way.
void frmNbit::showCleared() {
    showMode();
    showTime();
    showResultRow();
    showReadouts();
    for (int b = 1; b <= nbit::blocks; ++b)
        showBits(b);
    for (int b = 1; b <= nbit::blocks; ++b)
        showBlock(b);
    showCarries();
    showWires();
    showRunButton();
    showAddEnabled();
    showIcons();
    showSigns();
    showTimer();
    showExercise();
}
