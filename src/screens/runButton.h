#pragma once
// The run button of both trainers, "cmdBatu": what a press does now, which
// the trainer works out from its run's phase, gives its caption and its font,
// and is kept on the button with them: a screen reader names the button by it.

#include "spokenTable.h"

class Control;

enum class RunAction { Add, Pause, Resume, Clear };

// "+", "GELDITU", "SEGI" or "GARBITU", or their Spanish.
QString runButtonCaption(RunAction action, bool basque);
// "Batu", "Gelditu", "Segi" or "Garbitu", and their Spanish.
Words runButtonWord(RunAction action);
// The caption, large for "+" and small and bold for the words.
void showRunButton(Control &button, RunAction action, bool basque);
// What the button shows it does; "+" until shown otherwise.
RunAction shownRunAction(const Control &button);
