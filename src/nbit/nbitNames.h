#pragma once
// Names and captions that the n-bit trainer's layout, entry and run share.

#include "model/rippleRun.h"

#include <QString>
#include <QStringList>

namespace nbit {

inline QString named(const QString &base, int k) {
    return base + QString::number(k);
}

// The operand bits of a block: "lblA1", "lblB1".
struct OperandBits {
    RippleRun::Operand operand;
    const char *base;
};
inline constexpr OperandBits operandBits[] = {{RippleRun::Operand::A, "lblA"},
                                              {RippleRun::Operand::B, "lblB"}};

inline const QString blockCaption = QStringLiteral("       FA");
inline const QStringList icons{"imgEtxe", "imgAurr", "imgBukatu"};
inline const QStringList workSigns{"imgLanean", "imgLanean2"};

} // namespace nbit
