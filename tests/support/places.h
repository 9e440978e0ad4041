#pragma once
// Screens a test drives a fresh program to, by name, and the keys a person
// presses there: delivered to the widget that has the keyboard focus, as the
// platform delivers them.

#include "support/harness.h"

#include <QString>

// "cover", "menu", "chooser", "onebit", "drilldown" (block 2 of the 3-bit
// trainer opened in the one-bit trainer), "nbit" (3 bits), "nbit2" to "nbit8", "chart"
// (the 3-bit trainer's chart), "notice" (an 800 by 600 screen); "eu" or "es"
// after a slash picks the language (Basque when none is given).  Returns the
// window that has the keyboard.
Form &reach(Harness &h, const QString &place);
// The screen size a place needs: the notice shows only on a screen of another
// size than 1024 by 768.
QSize screenFor(const QString &place);

// The 2-bit trainer after a run of 3 + 1 (a chart of two rows), in the
// language of the place ("nbit2" or "nbit2/es"), its chart opened from the
// keyboard and given the focus; returns the chart, or null when a step failed.
Form *chartFromKeyboard(Harness &h, const QString &place);

// Gives the window the keyboard, as the window manager does when it is clicked
// or shown; false when it does not get it.
bool activate(Form &f);

void key(Form &f, Qt::Key k, Qt::KeyboardModifiers modifiers = {});
// The control that has the keyboard focus, "cell ROW COLUMN" while a cell of
// the window's table has it, or "".
QString focusedName(Form &f);
// Tabs until the control (or cell) has the focus; false when Tab never gets there.
bool tabTo(Form &f, const QString &control);
