#include "stageSaid.h"

#include <QCoreApplication>

QString stageSaid(int bit, int a, int b, int carryIn) {
    //: A stage of the n-bit adder as it starts or opens: %1 its bit position,
    //: %2 and %3 its operand bits, %4 the carry it received.
    return QCoreApplication::translate("StageSaid", "Etapa %1: A %2, B %3, sarrerako eramana %4")
        .arg(bit)
        .arg(a)
        .arg(b)
        .arg(carryIn);
}
