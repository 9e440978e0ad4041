// What a screen reader is told about the n-bit trainer: the operand bits and
// the blocks by the bit position they hold at this width, the readouts, the
// carries, and the result row's digits by the headings over them.  A run says
// its sum when it ends; step by step, every stage says its sum and carry.

#include "frmNbit.h"

#include "nbitNames.h"

#include "model/rippleRun.h"
#include "screens/exerciseView.h"
#include "screens/stageSaid.h"

#include "stagemap.h"
#include "winlayer/numbers.h"

#include <QRegularExpression>

QString frmNbit::title() const {
    return tr("n biteko ozmaila");
}

//: The window's name in the task list.
QString frmNbit::windowName() const {
    return tr("n biteko ozmaila", "window name");
}

const SpokenRows &frmNbit::spokenRows() const {
    using R = QAccessible::Role;
    constexpr ValueFrom caption = ValueFrom::Caption;
    static const SpokenRows rows{
        tr,
        {
            {"lblNbit|lblOverflow", R::StaticText, {}, caption},
            // Named by its caption, so that a press that changes the mode
            // says the new one.
            {"cmdPausoka", R::Button, {}, caption},
            //: %1 is the bit's position, 0 for the least significant.
            {"lblA([1-8])", R::CheckBox, QT_TR_NOOP("A bit %1"), caption},
            //: %1 is the bit's position, 0 for the least significant.
            {"lblB([1-8])", R::CheckBox, QT_TR_NOOP("B bit %1"), caption},
            //: A block of the adder; %1 is the bit position it adds.
            {"lblBatura([1-8])", R::Button, QT_TR_NOOP("Etapa %1"), ValueFrom::AfterEquals,
             //: Between a stage's name and the sum it gives, as in "Etapa 0, batura 1".
             QT_TR_NOOP(", batura ")},
            {"lblHamartarA", R::StaticText, QT_TR_NOOP("A hamartarrez"), caption},
            {"lblHamartarB", R::StaticText, QT_TR_NOOP("B hamartarrez"), caption},
            {"lblHamartarS", R::StaticText, QT_TR_NOOP("S hamartarrez"), caption},
            {"lblCin[01]", R::StaticText, QT_TR_NOOP("Sarrerako eramana"), caption},
            {"lblEm\\d+", R::StaticText, QT_TR_NOOP("Eramana"), caption},
            //: The result row's header, which opens the timing chart.
            {"lblBat", R::Button, QT_TR_NOOP("Emaitzak, denbora-diagrama")},
            {"lblDenb", R::StaticText, QT_TR_NOOP("Denbora"), caption},
            {"lblZuzen", R::StaticText, {}, caption},
        }};
    return rows;
}

namespace {
// Operand bits and blocks, numbered by block.
const QRegularExpression &byBlock() {
    static const QRegularExpression names(QStringLiteral("^lbl(A|B|Batura)[1-8]$"));
    return names;
}

// The digits of the result row.
const QRegularExpression &resultDigit() {
    static const QRegularExpression names(QStringLiteral("^lbl(Ov|S[0-7]|C[1-8])$"));
    return names;
}
} // namespace

void frmNbit::prepareSpoken() const {
    FullScreenForm::prepareSpoken();
    byBlock().optimize();
    resultDigit().optimize();
}

// Operand bits and blocks are spoken of by the bit position the block holds
// at the chosen width.
int frmNbit::spokenIndex(const QString &control, int number) const {
    if (!byBlock().match(control).hasMatch())
        return number;
    return nbit::bitOf(width(), number).value_or(number);
}

// A digit of the result row is named by its heading at this width; a digit
// with no heading stands for no column of this adder and stays unseen.
Spoken frmNbit::spoken(const Control &c) const {
    if (c.name() == exerciseView::button)
        return exerciseView::buttonSpoken(ripple.exercising());
    if (const auto digit = c.name().startsWith(QLatin1String("lblIrag")) ? predictedDigit(c.name())
                                                                         : std::nullopt) {
        const QString name = *digit < width()
                                 //: A toggle that predicts sum digit %1 in an exercise.
                                 ? tr("S%1 iragarpena").arg(*digit)
                                 : tr("Irteerako eramanaren iragarpena");
        return {QAccessible::CheckBox, name, c.caption()};
    }
    if (!resultDigit().match(c.name()).hasMatch())
        return FullScreenForm::spoken(c);
    for (const nbit::ResultHeading &h : nbit::resultHeadings(width()))
        if (h.digit == c.name()) {
            const QString value = digitText(c.name());
            return {QAccessible::StaticText, value.isEmpty() ? h.text : h.text + ": " + value,
                    value};
        }
    return {};
}

// A click on an operand bit says the operand's new value ("A: 9").  Step by
// step, each stage says its inputs as it starts, the carry it received among
// them, and its sum and carry as it is worked out; the end of a run says the
// addition.
QString frmNbit::spokenNews() const {
    const int w = width();
    if (w == 0 || !isLoaded())
        return {};
    QStringList said;
    if (toggled && ripple.phase() == RippleRun::Phase::Ready) {
        const auto operand = RippleRun::Operand(*toggled);
        const bool a = operand == RippleRun::Operand::A;
        said << QStringLiteral("%1: %2")
                    .arg(QLatin1String(a ? "A" : "B"))
                    .arg(ripple.value(operand));
    }
    const int time = ripple.timeShown();
    if (ripple.mode() == RippleRun::Mode::StepByStep && time > 0 && time % 2 == 1) {
        const RippleRun::Stage stage = ripple.stage((time + 1) / 2);
        said << stageSaid(stage.bit, stage.a, stage.b, stage.carryIn);
    }
    if (ripple.mode() == RippleRun::Mode::StepByStep && time > 0 && time % 2 == 0) {
        const int bit = time / 2 - 1;
        const Control *block = find(nbit::named("lblBatura", nbit::blockOf(w, bit)));
        //: Between a stage's sum and the carry it gives, as in "Etapa 0, batura 1, eramana 0".
        said << spoken(*block).name + tr(", eramana ") + ripple.resultCarry(bit + 1);
    }
    if (ripple.phase() == RippleRun::Phase::Done) {
        using Operand = RippleRun::Operand;
        QString sum = QStringLiteral("%1 + %2 = %3")
                          .arg(num::text(ripple.value(Operand::A)),
                               num::text(ripple.value(Operand::B)), num::text(ripple.sum()));
        if (ripple.overflow())
            sum += ", " + find("lblOverflow")->caption();
        said << sum;
        if (const Exercise &exercise = ripple.exercise(); exercise.checked())
            said << exerciseView::outcome(exercise, [this](int d) { return digitName(d); })
                 << exerciseView::scoreText(exercise.score());
    }
    return said.join(QLatin1String(". "));
}
