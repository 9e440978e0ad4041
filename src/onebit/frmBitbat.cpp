#include "frmBitbat.h"

frmBitbat::frmBitbat(Program &program)
    : FullScreenForm(program, QStringLiteral("frmBitbat"), QStringLiteral("Bitbat")) {}

QList<Design> frmBitbat::layout() const {
    return {credit(), logo()};
}
