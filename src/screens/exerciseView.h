#pragma once
// What both trainers show of exercise mode: the mode button, which stays
// pressed in while the mode is on, the score under it, the prediction toggles
// drawn like the inputs ("0", or "1" with a border), the green or red frame
// that marks a checked prediction, and the words a screen reader says.

#include "model/exercise.h"
#include "winlayer/design.h"
#include "winlayer/spoken.h"

#include <QString>
#include <functional>

class Control;

namespace exerciseView {

inline const QString button = QStringLiteral("cmdAriketa");
inline const QString score = QStringLiteral("lblZuzen");

// The mode button at the top right, at `top`, and the score under it.
QList<Design> buttonAndScore(double top);
// A prediction toggle over `place`.
Design prediction(const QString &name, const QRectF &place);
// The frame that marks a prediction once checked, just inside `place`.
Design mark(const QString &name, const QRectF &place);

void showButton(Control &button, bool shown, bool enabled, bool on);
void showScore(Control &label, bool shown, ExerciseScore score);
// Open only while it can still change; "1" has a border.
void showPrediction(Control &toggle, bool shown, bool open, int16_t value);
// Green for a right digit, red for a wrong one; hidden until checked.
void showMark(Control &frame, const Exercise &exercise, int digit, bool shown);

// "Zuzen: 3 / 4": exercises right over exercises checked.
QString scoreText(ExerciseScore score);
// How many digits were right and, for each wrong one, what it should be; the
// digit's name from `nameOf`.
QString outcome(const Exercise &exercise, const std::function<QString(int)> &nameOf);
// The mode button is a toggle: checked while the mode is on.
Spoken buttonSpoken(bool on);
// The name of the carry out of the adder, as a digit of an outcome.
QString carryOutName();

} // namespace exerciseView
