#include "runButton.h"

#include "winlayer/control.h"

#include <QCoreApplication>

namespace {

const char *const actionProperty = "runAction";

struct Said {
    const char *caption;
    const char *word;
};
// By action, in the order of RunAction.  "+" is the same in every language.
constexpr Said said[] = {
    //: The run button's "+", as a screen reader says it: a press starts a run.
    {"+", QT_TRANSLATE_NOOP("RunButton", "Batu")},
    //: A run is going on: a press pauses it.
    {QT_TRANSLATE_NOOP("RunButton", "GELDITU"), QT_TRANSLATE_NOOP("RunButton", "Gelditu")},
    //: A run is paused, or goes step by step: a press goes on with it.
    {QT_TRANSLATE_NOOP("RunButton", "SEGI"), QT_TRANSLATE_NOOP("RunButton", "Segi")},
    //: A run has ended: a press clears the screen for the next one.
    {QT_TRANSLATE_NOOP("RunButton", "GARBITU"), QT_TRANSLATE_NOOP("RunButton", "Garbitu")},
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
    const bool add = action == RunAction::Add;
    button.setFontSize(add ? 36 : 12);
    button.setFontBold(!add);
    button.setProperty(actionProperty, int(action));
    button.setCaption(caption(action));
}

RunAction shown(const Control &button) {
    return RunAction(button.property(actionProperty).toInt());
}

} // namespace runButton
