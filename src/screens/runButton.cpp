#include "runButton.h"

#include "winlayer/control.h"

#include <QCoreApplication>

namespace {

const char *const actionProperty = "runAction";

struct Said {
    const char *caption;
    const char *word;
    double points; // bold, but for "+"
};
// By action, in the order of RunAction.  "+" is the same in every language.
constexpr Said said[] = {
    //: The run button's "+", as a screen reader says it: a press starts a run.
    {"+", QT_TRANSLATE_NOOP("RunButton", "Batu"), 36},
    //: A run is going on: a press pauses it.
    {QT_TRANSLATE_NOOP("RunButton", "GELDITU"), QT_TRANSLATE_NOOP("RunButton", "Gelditu"), 12},
    //: A run is paused, or goes step by step: a press goes on with it.
    {QT_TRANSLATE_NOOP("RunButton", "SEGI"), QT_TRANSLATE_NOOP("RunButton", "Segi"), 12},
    //: A run has ended: a press clears the screen for the next one.
    {QT_TRANSLATE_NOOP("RunButton", "GARBITU"), QT_TRANSLATE_NOOP("RunButton", "Garbitu"), 12},
    // The exercise's longer words are smaller, to fit the narrower n-bit button.
    //: An exercise: a press runs the adder to check the predictions.
    {QT_TRANSLATE_NOOP("RunButton", "EGIAZTATU"), QT_TRANSLATE_NOOP("RunButton", "Egiaztatu"),
     9.75},
    //: An exercise has been checked: a press draws the next one.
    {QT_TRANSLATE_NOOP("RunButton", "HURRENGOA"), QT_TRANSLATE_NOOP("RunButton", "Hurrengoa"),
     9.75},
};

const Said &of(RunAction action) {
    return said[static_cast<int>(action)];
}

} // namespace

namespace runButton {

QString caption(RunAction action) {
    return QCoreApplication::translate("RunButton", of(action).caption);
}

QString word(RunAction action) {
    return QCoreApplication::translate("RunButton", of(action).word);
}

void show(Control &button, RunAction action) {
    button.setFontSize(of(action).points);
    button.setFontBold(action != RunAction::Add);
    button.setProperty(actionProperty, int(action));
    button.setCaption(caption(action));
}

RunAction shown(const Control &button) {
    return RunAction(button.property(actionProperty).toInt());
}

} // namespace runButton
