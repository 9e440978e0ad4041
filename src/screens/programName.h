#pragma once
// The name the desktop shows for the program, as in the desktop entry.

#include <QString>

inline const QString programDisplayName = QStringLiteral("Ozmaila");
