#pragma once
#include <QColor>

// The 16-colour console palette addressed by index 0 to 15.
QColor qbColor(int index);
