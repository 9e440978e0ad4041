#include "frmBalioak.h"

frmBalioak::frmBalioak(Program &program)
    : Form(program, QStringLiteral("frmBalioak"),
           {WindowStyle::Panel, 8775, 1755, QStringLiteral("circuit_chart"), QString()}) {}

QList<Design> frmBalioak::layout() const {
    return {};
}
