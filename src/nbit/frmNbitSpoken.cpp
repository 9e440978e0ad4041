// What a screen reader is told about the n-bit trainer: the operand bits and
// the blocks by the bit position they hold at this width, the readouts, the
// carries, and the result row's digits by the headings over them.  A run says
// its sum when it ends; step by step, every stage says its sum and carry.

#include "frmNbit.h"

#include "nbitNames.h"

#include "model/rippleRun.h"

#include "stagemap.h"
#include "winlayer/numbers.h"

#include <QRegularExpression>

Words frmNbit::title() const {
    return {"n biteko ozmaila", "sumador de n bits"};
}

Words frmNbit::windowName() const {
    return {"n biteko ozmaila", "Sumador de n bits"};
}

const SpokenRows &frmNbit::spokenRows() const {
    using R = QAccessible::Role;
    constexpr ValueFrom caption = ValueFrom::Caption;
    static const SpokenRows rows{
        {"lblNbit|lblOverflow", R::StaticText, {}, caption},
        {"lblA([1-8])", R::CheckBox, {"A bit %1", "A bit %1"}, caption},
        {"lblB([1-8])", R::CheckBox, {"B bit %1", "B bit %1"}, caption},
        {"lblBatura([1-8])",
         R::Button,
         {"Etapa %1", "Etapa %1"},
         ValueFrom::AfterEquals,
         {", batura ", ", suma "}},
        {"lblHamartarA", R::StaticText, {"A hamartarrez", "A en decimal"}, caption},
        {"lblHamartarB", R::StaticText, {"B hamartarrez", "B en decimal"}, caption},
        {"lblHamartarS", R::StaticText, {"S hamartarrez", "S en decimal"}, caption},
        {"lblCin[01]", R::StaticText, {"Sarrerako eramana", "Acarreo de entrada"}, caption},
        {"lblEm\\d+", R::StaticText, {"Eramana", "Acarreo"}, caption},
        {"lblBat", R::Button, {"Emaitzak, denbora-diagrama", "Resultados, cronograma"}},
        {"lblDenb", R::StaticText, {"Denbora", "Tiempo"}, caption},
    };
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

// Step by step, each stage says its sum and carry as it is worked out; the
// end of a run says the addition.
QString frmNbit::spokenNews() const {
    const int w = width();
    if (w == 0 || !isLoaded())
        return {};
    QStringList said;
    const int time = ripple.timeShown();
    if (ripple.mode() == RippleRun::Mode::StepByStep && time > 0 && time % 2 == 0) {
        const int bit = time / 2 - 1;
        const Control *block = find(nbit::named("lblBatura", nbit::blockOf(w, bit)));
        said << spoken(*block).name + Words{", eramana ", ", acarreo "}.in(basque()) +
                    ripple.resultCarry(bit + 1);
    }
    if (ripple.phase() == RippleRun::Phase::Done) {
        using Operand = RippleRun::Operand;
        QString sum = QStringLiteral("%1 + %2 = %3")
                          .arg(num::text(ripple.value(Operand::A)),
                               num::text(ripple.value(Operand::B)), num::text(ripple.sum()));
        if (ripple.overflow())
            sum += ", " + find("lblOverflow")->caption();
        said << sum;
    }
    return said.join(QLatin1String(". "));
}
