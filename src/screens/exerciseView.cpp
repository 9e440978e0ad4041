#include "exerciseView.h"

#include "winlayer/control.h"

#include <QCoreApplication>
#include <QPushButton>

namespace exerciseView {
namespace {

const QColor rightColour(0, 128, 0);
const QColor wrongColour(255, 0, 0);

} // namespace

QList<Design> buttonAndScore(double top) {
    return {
        //: The button that turns exercise mode on and off.
        Design::button(button, 12600, top, 2295, 615,
                       QCoreApplication::translate("Exercise", "ARIKETA"))
            .font(12, true)
            .clickable(),
        Design::label(score, 12600, top + 720, 2295, 495).font(13.5, true).centre().hidden(),
    };
}

Design prediction(const QString &name, const QRectF &place) {
    return Design::label(name, place.left(), place.top(), place.width(), place.height(), "0")
        .font(18, true)
        .centre()
        .filled()
        .clickable()
        .hidden();
}

Design mark(const QString &name, const QRectF &place) {
    const QRectF r = place.adjusted(15, 15, -15, -15);
    return Design::shape(name, ShapeType::Rectangle, r.left(), r.top(), r.width(), r.height())
        .border(rightColour, 3)
        .hidden();
}

// Pressed in while the mode is on: the button keeps its words and its place.
void showButton(Control &button, bool shown, bool enabled, bool on) {
    if (auto *b = qobject_cast<QPushButton *>(button.widget()))
        b->setCheckable(true);
    button.setVisible(shown);
    button.setEnabled(enabled);
    button.setValue(on);
}

void showScore(Control &label, bool shown, ExerciseScore s) {
    label.setCaption(scoreText(s));
    label.setVisible(shown);
}

void showPrediction(Control &toggle, bool shown, bool open, int16_t value) {
    toggle.setCaption(QString::number(value));
    toggle.setBorderStyle(value != 0 ? 1 : 0);
    toggle.setEnabled(open);
    toggle.setVisible(shown);
}

void showMark(Control &frame, const Exercise &exercise, int digit, bool shown) {
    const bool checked = shown && exercise.checked() && digit < exercise.digits();
    if (checked)
        frame.setBorderColor(exercise.right(digit) ? rightColour : wrongColour);
    frame.setVisible(checked);
}

QString scoreText(ExerciseScore s) {
    //: Exercises with every digit right, over exercises checked.
    return QCoreApplication::translate("Exercise", "Zuzen: %1 / %2").arg(s.right).arg(s.checked);
}

QString outcome(const Exercise &exercise, const std::function<QString(int)> &nameOf) {
    //: %1 digits predicted, %2 of them right.
    QStringList said{QCoreApplication::translate("Exercise", "%1 zifratik %2 zuzen")
                         .arg(exercise.digits())
                         .arg(exercise.rightDigits())};
    for (int d = 0; d < exercise.digits(); ++d)
        if (!exercise.right(d))
            //: A digit predicted wrong: %1 is its name, %2 the digit it should be.
            said << QCoreApplication::translate("Exercise", "%1: %2 izan behar zuen")
                        .arg(nameOf(d))
                        .arg(exercise.given(d));
    return said.join(QLatin1String(". "));
}

Spoken buttonSpoken(bool on) {
    //: The exercise mode button, as a screen reader names it.
    return {QAccessible::CheckBox, QCoreApplication::translate("Exercise", "Ariketa"),
            on ? QStringLiteral("1") : QStringLiteral("0")};
}

QString carryOutName() {
    return QCoreApplication::translate("Exercise", "irteerako eramana");
}

} // namespace exerciseView
