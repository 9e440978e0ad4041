// What a screen reader is told about the n-bit trainer: the operand bits and
// the blocks by the bit position they hold at this width, the readouts, the
// carries and the result row.

#include "frmNbit.h"

#include "app/program.h"
#include "screens/frmZenbat.h"
#include "stagemap.h"

#include <QRegularExpression>

Words frmNbit::title() const {
    return {"n biteko ozmaila", "sumador de n bits"};
}

Words frmNbit::windowName() const {
    return {"n biteko ozmaila", "Sumador de n bits"};
}

const QList<SpokenRow> &frmNbit::spokenRows() const {
    using R = QAccessible::Role;
    constexpr ValueFrom caption = ValueFrom::Caption;
    static const QList<SpokenRow> rows{
        {"lblNbit|lblOverflow", R::StaticText, {}, caption},
        {"lblA([1-8])", R::Button, {"A bit %1", "A bit %1"}, caption},
        {"lblB([1-8])", R::Button, {"B bit %1", "B bit %1"}, caption},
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
        {"lblOv", R::StaticText, {"ov", "ov"}, caption},
        {"lblS([0-7])", R::StaticText, {"s%1", "s%1"}, caption},
        {"lblC([1-8])", R::StaticText, {"C%1", "C%1"}, caption},
    };
    return rows;
}

// Operand bits and blocks are numbered by block; they are spoken of by the bit
// position the block holds at the chosen width.
int frmNbit::spokenIndex(const QString &control, int number) const {
    static const QRegularExpression byBlock(QStringLiteral("^lbl(A|B|Batura)[1-8]$"));
    if (!byBlock.match(control).hasMatch())
        return number;
    return nbit::bitOf(program().zenbat().width(), number).value_or(number);
}
