#pragma once
// Where the guardian executable lives.  Installed, it sits in the program's own
// libexec folder, found relative to the folder the program runs from, so that
// the installed tree works wherever its prefix is; in the build tree it sits
// next to the program.

#include <QString>

// The first of the two places that holds an executable guardian; the installed
// place when neither does, so that a warning names where it should have been.
QString locateGuardian(const QString &programDir);
