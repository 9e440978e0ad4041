// What a screen reader is told about the one-bit trainer: its inputs, the
// gates and, once shown, their outputs, the sum and the carry out, which are
// said together when a run shows them.

#include "frmBitbat.h"

#include "screens/exerciseView.h"
#include "screens/stageSaid.h"

QString frmBitbat::title() const {
    return tr("bit bateko ozmaila");
}

//: The window's name in the task list.
QString frmBitbat::windowName() const {
    return tr("Bit bateko ozmaila");
}

const SpokenRows &frmBitbat::spokenRows() const {
    using R = QAccessible::Role;
    constexpr ValueFrom caption = ValueFrom::Caption;
    static const SpokenRows rows{
        tr,
        {
            {"lblBitbat1|lblEgia1", R::StaticText, {}, caption},
            {"lblA0", R::CheckBox, QT_TR_NOOP("A sarrera"), caption},
            {"lblB0", R::CheckBox, QT_TR_NOOP("B sarrera"), caption},
            {"lblC0", R::CheckBox, QT_TR_NOOP("Sarrerako eramana"), caption},
            {"imgAND", R::Graphic, QT_TR_NOOP("AND atea 1")},
            {"ImgAND2", R::Graphic, QT_TR_NOOP("AND atea 2")},
            {"ImgXOR", R::Graphic, QT_TR_NOOP("XOR atea 1")},
            {"ImgXor2", R::Graphic, QT_TR_NOOP("XOR atea 2")},
            {"ImgOR", R::Graphic, QT_TR_NOOP("OR atea")},
            {"lblAND", R::StaticText, QT_TR_NOOP("AND atea 1, irteera"), caption},
            {"lblAND2", R::StaticText, QT_TR_NOOP("AND atea 2, irteera"), caption},
            {"lblXOR", R::StaticText, QT_TR_NOOP("XOR atea 1, irteera"), caption},
            {"lblXOR2", R::StaticText, QT_TR_NOOP("XOR atea 2, irteera"), caption},
            {"lblOR", R::StaticText, QT_TR_NOOP("OR atea, irteera"), caption},
            {"lblS0", R::StaticText, QT_TR_NOOP("S batura"), caption},
            {"lblCout0", R::StaticText, QT_TR_NOOP("Irteerako eramana"), caption},
            {"lblIragS", R::CheckBox, QT_TR_NOOP("S baturaren iragarpena"), caption},
            {"lblIragCout", R::CheckBox, QT_TR_NOOP("Irteerako eramanaren iragarpena"), caption},
            {"lblZuzen", R::StaticText, {}, caption},
        }};
    return rows;
}

// Said once the run shows its sum and carry out, with an exercise's outcome
// and score after its check.  Before a run, an opened stage says which it is
// and its inputs; otherwise the truth table's marked row is said as the
// inputs change (an exercise marks none before its check).
QString frmBitbat::spokenNews() const {
    if (!isLoaded())
        return {};
    if (oneBit.carryOutShown()) {
        QStringList result;
        for (const char *output : {"lblS0", "lblCout0"})
            result << spoken(*find(QLatin1String(output))).name;
        QString said = result.join(QLatin1String(", "));
        if (const Exercise &exercise = oneBit.exercise(); exercise.checked()) {
            const auto nameOf = [](int digit) {
                return digit == int(OneBitRun::Digit::Sum) ? QStringLiteral("S")
                                                           : exerciseView::carryOutName();
            };
            said += ". " + exerciseView::outcome(exercise, nameOf) + ". " +
                    exerciseView::scoreText(exercise.score());
        }
        return said;
    }
    if (oneBit.phase() != OneBitRun::Phase::Ready)
        return {};
    using In = OneBitRun::Input;
    if (oneBit.stageMode())
        return stageSaid(stageBit, oneBit.input(In::A), oneBit.input(In::B),
                         oneBit.input(In::CarryIn));
    const SpokenGrid table = spokenGrid();
    if (table.marked < 0)
        return {};
    //: The truth table's marked row: %1 its number, %2 its cells.
    return tr("%1. errenkada: %2").arg(table.marked).arg(table.row(table.marked));
}
