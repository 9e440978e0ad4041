#include "runButton.h"

#include "winlayer/control.h"

namespace {

const char *const actionProperty = "runAction";

struct Look {
    Words caption, word;
};
Look lookOf(RunAction action) {
    switch (action) {
    case RunAction::Add:
        break;
    case RunAction::Pause:
        return {{"GELDITU", "PARAR"}, {"Gelditu", "Parar"}};
    case RunAction::Resume:
        return {{"SEGI", "SEGUIR"}, {"Segi", "Seguir"}};
    case RunAction::Clear:
        return {{"GARBITU", "LIMPIAR"}, {"Garbitu", "Limpiar"}};
    }
    return {{"+", "+"}, {"Batu", "Sumar"}};
}

} // namespace

QString runButtonCaption(RunAction action, bool basque) {
    return lookOf(action).caption.in(basque);
}

Words runButtonWord(RunAction action) {
    return lookOf(action).word;
}

void showRunButton(Control &button, RunAction action, bool basque) {
    const bool add = action == RunAction::Add;
    button.setFontSize(add ? 36 : 12);
    button.setFontBold(!add);
    button.setProperty(actionProperty, int(action));
    button.setCaption(runButtonCaption(action, basque));
}

RunAction shownRunAction(const Control &button) {
    return RunAction(button.property(actionProperty).toInt());
}
