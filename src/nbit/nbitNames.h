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

inline const QString blockCaption = QStringLiteral("       FA");
inline const QStringList icons{"imgEtxe", "imgAurr", "imgBukatu"};
inline const QStringList workSigns{"imgLanean", "imgLanean2"};

} // namespace nbit
