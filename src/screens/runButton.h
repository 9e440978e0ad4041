#pragma once
// The trainers' run button: what a press on it does next, the caption that
// says so and the word a screen reader says for it.

#include <QString>

enum class RunAction { Add, Stop, Resume, Clear };

namespace runButton {

QString caption(RunAction action);
QString word(RunAction action);

} // namespace runButton
