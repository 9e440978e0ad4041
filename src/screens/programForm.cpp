/*
 * Gives a window's title and spoken text from its subclass's tables. A control is looked up first
 * in the window's own rows, and in its base class's shared rows only when its own rows expose
 * nothing.
 */
#include "programForm.h"

#include "programName.h"

ProgramForm::ProgramForm(Navigation &navigation, FormHost &host, const QString &name,
                         const WindowStyle &style)
    : Form(host, name, style), nav(navigation) {}

Spoken ProgramForm::spoken(const Control &c) const {
    const auto index = [&](int number) { return spokenIndex(c.name(), number); };
    const Spoken own = spokenFrom(spokenRows(), c, index);
    return own.exposed() ? own : spokenFrom(sharedRows(), c, index);
}

QString ProgramForm::spokenTitle() const {
    return title();
}

QString ProgramForm::windowTitle() const {
    const QString own = windowName();
    // An empty name stays empty, so the window manager shows the program's name; otherwise the
    // result reads, for example, "Oharra / Aviso — Ozmaila".
    return own.isEmpty() ? own : own + QStringLiteral(" — ") + programDisplayName;
}

namespace {
const SpokenRows &noRows() {
    static const SpokenRows none;
    return none;
}
} // namespace

// By default both tables are empty and serve no control.
const SpokenRows &ProgramForm::spokenRows() const {
    return noRows();
}

const SpokenRows &ProgramForm::sharedRows() const {
    return noRows();
}

void ProgramForm::prepareSpoken() const {
    spokenRows().prepare();
    sharedRows().prepare();
}

// By default the number captured from the name is spoken unchanged.
int ProgramForm::spokenIndex(const QString &, int number) const {
    return number;
}
