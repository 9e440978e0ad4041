#pragma once
// The program measured as a person at the screen would measure it, on real X
// servers (Xorg with the dummy driver) that the benchmark starts itself: the
// launch to the last painted pixel beside a Qt hello-world, the CPU of every
// thread of the program and of the X server for an 8-bit run beside a Qt
// window changing a few digits as often, and the click
// that changes screens to the last pixel of the next one.  Each measurement
// takes every program in turn, so that all see the same load.

#include "table.h"

#include <QString>

struct Measured {
    QString label, path; // a column of the table and the program it measures
};

// The references beside the program: a Qt hello-world for the launch, a Qt
// window changing a few digits at 17 steps for the run.
struct References {
    QString hello, ticks;
};

// The parts asked for among "launch", "run" and "change".
QList<Row> measureOutside(const QList<Measured> &programs, const References &references, int repeat,
                          const QStringList &parts);
