#pragma once
// Where a control stands on its window and the order a person reads the
// controls in: line by line from the top, each line from the left.

#include <QList>
#include <QRect>
#include <QRectF>

class Control;
class Form;

// The control's rectangle in twips of the window's canvas (an option's frame
// offset included).
QRectF placeOf(const Control &c);
// A place on the window's canvas (twips) in pixels of the screen.
QRect onScreen(const Form &form, const QRectF &place);
// Whether it lies inside the window (a window may be smaller than the
// controls it holds, like the timing chart before it grows).
bool onWindow(const Control &c);
// A control starts a new line unless its top lies above the middle of the
// first control of the line being read.
QList<Control *> inReadingOrder(QList<Control *> controls);
