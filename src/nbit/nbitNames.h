#pragma once
// Names and captions that the n-bit trainer's layout, entry and run share.

#include "model/rippleRun.h"

#include <QString>
#include <QStringList>

namespace nbit {

inline QString named(const QString &base, int k) {
    return base + QString::number(k);
}

// The operand bits of a block, "lblB1" and "lblA1", in the order a clear
// goes through them.
struct OperandBits {
    RippleRun::Operand operand;
    const char *base;
};
inline constexpr OperandBits operandBitsInBlock[] = {{RippleRun::Operand::B, "lblB"},
                                                     {RippleRun::Operand::A, "lblA"}};

// The mode button offers the mode it switches to.
QString modeButtonCaption(RippleRun::Mode mode);

// In exercise mode a toggle over a digit of the result row ("lblS3",
// "lblOv") predicts it ("lblIragS3"), and a frame marks it once checked
// ("shpIragS3").
inline QString predictionOf(const QString &resultDigit) {
    return QStringLiteral("lblIrag") + resultDigit.mid(3);
}
inline QString markOf(const QString &resultDigit) {
    return QStringLiteral("shpIrag") + resultDigit.mid(3);
}
// The result row's digits that exercises predict: the overflow digit and the
// sums s7 to s0.
inline const QStringList predictableDigits{"lblOv", "lblS7", "lblS6", "lblS5", "lblS4",
                                           "lblS3", "lblS2", "lblS1", "lblS0"};

inline const QString blockCaption = QStringLiteral("       FA");
inline const QStringList icons{"imgEtxe", "imgAurr", "imgBukatu"};
inline const QStringList workSigns{"imgLanean", "imgLanean2"};

} // namespace nbit
