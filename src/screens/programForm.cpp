#include "programForm.h"

#include "app/commandline.h"
#include "app/program.h"

ProgramForm::ProgramForm(Program &program, const QString &name, const WindowStyle &style)
    : Form(program, name, style), prog(program) {}

Spoken ProgramForm::spoken(const Control &c) const {
    const auto index = [&](int number) { return spokenIndex(c.name(), number); };
    const auto action = [this] { return runWord(); };
    const Spoken own = spokenFrom(spokenRows(), c, index, action);
    return own.exposed() ? own : spokenFrom(sharedRows(), c, index, action);
}

QString ProgramForm::spokenTitle() const {
    return title();
}

QString ProgramForm::windowTitle() const {
    const QString own = windowName();
    return own.isEmpty() ? own : own + QStringLiteral(" — ") + commandline::displayName;
}

namespace {
const SpokenRows &noRows() {
    static const SpokenRows none;
    return none;
}
} // namespace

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

int ProgramForm::spokenIndex(const QString &, int number) const {
    return number;
}
