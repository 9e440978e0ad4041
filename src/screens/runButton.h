#pragma once
// The run button of both trainers, "cmdBatu": what a press does now, which
// the trainer answers from its run's phase, gives its caption, its font and
// the word a screen reader names it by.

#include "spokenTable.h"

class Control;

enum class RunAction { Add, Pause, Resume, Clear };

// "+", "GELDITU", "SEGI" or "GARBITU", or their Spanish.
QString runButtonCaption(RunAction action, bool basque);
// "Batu", "Gelditu", "Segi" or "Garbitu", and their Spanish.
Words runButtonWord(RunAction action);
// The caption, large for "+" and small and bold for the words.
void showRunButton(Control &button, RunAction action, bool basque);
