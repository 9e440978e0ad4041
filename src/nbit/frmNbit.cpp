#include "frmNbit.h"

frmNbit::frmNbit(Program &program)
    : FullScreenForm(program, QStringLiteral("frmNbit"), QStringLiteral("Form1")) {}

QList<Design> frmNbit::layout() const {
    return {credit(), logo()};
}
