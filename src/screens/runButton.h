#pragma once
// The trainers' run button: what a press on it does next, the caption that
// says so and the word a screen reader says for it.

#include <QString>

enum class RunAction { Add, Stop, Resume, Clear };

QString runCaption(RunAction action);
QString runWord(RunAction action);
