#pragma once
// A label that shows a value only at times (a gate's output, a carry): shown
// with its value, or hidden and back at "0".  Its caption changes only while
// it is hidden, so a screen reader hears of it once.

#include <QString>

class Control;

void showValueLabel(Control &label, bool shown, const QString &value);
