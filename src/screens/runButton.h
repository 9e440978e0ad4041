#pragma once
// The run button of both trainers, "cmdBatu": what a press does now, which
// the trainer works out from its run's phase, gives its caption and its font,
// and is kept on the button with them: a screen reader names the button by it.

#include <QString>

class Control;

// Check and Next belong to exercise mode: a run that checks the predictions,
// and the next exercise after it.
enum class RunAction { Add, Pause, Resume, Clear, Check, Next };

namespace runButton {

// "+", "GELDITU", "SEGI", "GARBITU", "EGIAZTATU" or "HURRENGOA", in the
// language in force.
QString caption(RunAction action);
// "Batu", "Gelditu", "Segi", "Garbitu", "Egiaztatu" or "Hurrengoa", in the
// language in force.
QString word(RunAction action);
// The caption, large for "+" and small and bold for the words, the longest
// smallest.
void show(Control &button, RunAction action);
// What the button shows it does; "+" until shown otherwise.
RunAction shown(const Control &button);

} // namespace runButton
